// Registry stand-in: keys and string values in INI-format files.
// HKLM: first entry of $XDG_CONFIG_DIRS (default /etc/xdg) + "/kxsoftware/registry.ini";
// HKCU: $XDG_CONFIG_HOME (default ~/.config) + "/kxsoftware/registry.ini".
// Key paths ("\Software\...") and value names compare without regard to case.
// Values under "\Software\Microsoft\Windows\CurrentVersion\Run" are XDG autostart
// entries ($XDG_CONFIG_HOME/autostart/NAME.desktop, Exec= the value).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace reg {

enum class Root { LocalMachine, CurrentUser };

class RegistryError;  // thrown for a value that is not a string (see Registry.cpp)

class RegistryKey {
public:
    // Opens `path` under `root`; with `create` the key is made when missing.
    // False when the key is missing (without create) or cannot be made or written
    // (an unwritable HKLM behaves as a key without rights).
    bool open(Root root, const QString& path, bool create);
    bool isOpen() const { return open_; }
    // The string value; nullopt when there is no such value.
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

}  // namespace reg
