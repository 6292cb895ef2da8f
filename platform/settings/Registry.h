// Registry stand-in: keys and string values in INI-format files.
// HKLM: first entry of $XDG_CONFIG_DIRS (default /etc/xdg) + "/kxsoftware/registry.ini";
// HKCU: $XDG_CONFIG_HOME (default ~/.config) + "/kxsoftware/registry.ini".
// Key paths ("\Software\...") and value names compare without regard to case.
// Values under "\Software\Microsoft\Windows\CurrentVersion\Run" are XDG autostart
// entries ($XDG_CONFIG_HOME/autostart/NAME.desktop): Exec= the value as the one program to start,
// quoted and escaped as freedesktop.org's Desktop Entry format asks, and read back the same.
//
// In the INI files a key is a section named by its path ("[Software\KXSoftware\KX9\Configuration]")
// and a value is a line NAME=TEXT. TEXT is taken literally, unless it is enclosed in double
// quotes: then \\, \", \n, \r, \t, \0 and \xHH are escapes (the writer quotes only texts that
// need it). A TEXT that begins with "@Variant(", "dword:", "qword:", "hex:" or "hex(" (any case)
// is a value of another type than string: reading it throws RegistryError. Characters that an
// INI line cannot hold in a name ('=', '[', ']', '%', control characters, blanks at the edges)
// are written as %HH.
// For HKLM the Run key uses the first entry of $XDG_CONFIG_DIRS + "/autostart".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace reg {

enum class Root { LocalMachine, CurrentUser };

// The key whose values are the programs started with the session (autostart entries here).
inline const QString RunKeyPath = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\");

// Thrown for a value that is not a string.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RegistryKey {
public:
    // Opens `path` under `root`; with `create` the key is made when missing.
    // False when the key is missing (without create) or cannot be made or written
    // (an unwritable HKLM behaves as a key without rights).
    bool open(Root root, const QString& path, bool create);
    bool isOpen() const { return open_; }
    // The string value; nullopt when there is no such value or the key is not open.
    // Throws RegistryError for a value of another type.
    std::optional<QString> readString(const QString& name) const;
    bool writeString(const QString& name, const QString& value);  // false when it cannot be written
    bool deleteValue(const QString& name);
    QStringList valueNames() const;

private:
    Root root_ = Root::CurrentUser;
    QString path_;
    bool open_ = false;
};

// The file that backs a root (for tests and diagnostics).
QString registryFile(Root root);
// The folder of the autostart entries that stand for the Run key of `root`.
QString autostartFolder(Root root);

}  // namespace reg
