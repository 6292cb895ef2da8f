#include "Registry.h"

#include "ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace reg {
namespace {

const QString DesktopSection = QStringLiteral("Desktop Entry");

// Callers mark their texts with QT_TRANSLATE_NOOP in this context so lupdate collects them.
QString translated(const char* text)
{
    return QCoreApplication::translate("reg::Registry", text);
}

QString normalisePath(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

bool isRunKey(const QString& normalised)
{
    static const QString RunKey = normalisePath(RunKeyPath);
    return normalised.compare(RunKey, Qt::CaseInsensitive) == 0;
}

QString configFolder(Root root)
{
    if (root == Root::LocalMachine) {
        const QString first = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts).value(0);
        return first.isEmpty() ? QStringLiteral("/etc/xdg") : first;
    }
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    return home.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : home;
}

QString hexEscape(QChar c, QChar lead)
{
    return lead + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

int hexDigits(const QString& text, qsizetype at)
{
    if (at + 2 > text.size()) {
        return -1;
    }
    const auto digit = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= '0' && u <= '9' ? u - '0' : u >= 'a' && u <= 'f' ? u - 'a' + 10 : u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
    };
    const int high = digit(text.at(at));
    const int low = digit(text.at(at + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

QString encodeName(const QString& name)
{
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool edgeBlank = c == QLatin1Char(' ') && (i == 0 || i == name.size() - 1);
        const bool commentLead = i == 0 && (c == QLatin1Char(';') || c == QLatin1Char('#'));
        if (c == QLatin1Char('%') || c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']')
            || isControl(c) || edgeBlank || commentLead) {
            out += hexEscape(c, QLatin1Char('%'));
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeName(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = text.at(i) == QLatin1Char('%') ? hexDigits(text, i + 1) : -1;
        if (code >= 0) {
            out += QChar(code);
            i += 2;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

bool hasTypePrefix(const QString& text)
{
    for (const char* prefix : {"@Variant(", "dword:", "qword:", "hex:", "hex("}) {
        if (text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

QString encodeValue(const QString& value)
{
    const bool needsQuotes = value.startsWith(QLatin1Char('"')) || hasTypePrefix(value)
        || value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '))
        || std::any_of(value.begin(), value.end(), isControl);
    if (!needsQuotes) {
        return value;
    }
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case 0: out += QStringLiteral("\\0"); break;
        default: out += isControl(c) ? hexEscape(c, QLatin1Char('\\')).insert(1, QLatin1Char('x')) : QString(c);
        }
    }
    return out + QLatin1Char('"');
}

QString unescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        int code = -1;
        switch (c == QLatin1Char('\\') ? next.unicode() : 0) {
        case '\\': code = '\\'; break;
        case '"': code = '"'; break;
        case 'n': code = '\n'; break;
        case 'r': code = '\r'; break;
        case 't': code = '\t'; break;
        case '0': code = 0; break;
        case 'x':
            if (const int hex = hexDigits(text, i + 2); hex >= 0) {
                out += QChar(hex);
                i += 3;
                continue;
            }
            break;
        default: break;
        }
        if (code >= 0) {
            out += QChar(code);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeValue(const QString& text, const QString& name, const QString& path)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
        return unescape(text.mid(1, text.size() - 2));
    }
    if (hasTypePrefix(text)) {
        throw RegistryError(
            translated(QT_TRANSLATE_NOOP("reg::Registry", "El valor \"%1\" de la clave \"\\%2\" no es un texto."))
                .arg(name, path)
                .toStdString());
    }
    return text;
}

bool sameKey(const QString& section, const QString& path)
{
    return normalisePath(decodeName(section)).compare(path, Qt::CaseInsensitive) == 0;
}

bool keyExists(const QStringList& sections, const QString& path)
{
    const QString prefix = path + QLatin1Char('\\');
    return std::any_of(sections.begin(), sections.end(), [&](const QString& section) {
        const QString key = normalisePath(decodeName(section));
        return key.compare(path, Qt::CaseInsensitive) == 0 || key.startsWith(prefix, Qt::CaseInsensitive);
    });
}

// The section that holds the key, as the file spells it; the canonical name when it has none.
QString sectionOf(const kx::ProfileFile& file, const QString& path)
{
    const QStringList sections = file.sections();
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [&](const QString& section) { return sameKey(section, path); });
    return found != sections.end() ? *found : encodeName(path);
}

// A Run value (the program to start) as the Exec key of a desktop entry: one argument, quoted
// when it holds a reserved character, '%' doubled, and then the string escapes of the file.
QString execFromValue(const QString& value)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString arg;
    bool quote = false;
    for (const QChar c : value) {
        if (reserved.contains(c))
            quote = true;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            arg += QLatin1Char('\\');
        arg += c;
        if (c == QLatin1Char('%'))
            arg += QLatin1Char('%');
    }
    if (quote)
        arg = QLatin1Char('"') + arg + QLatin1Char('"');
    return arg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// The Exec key of a desktop entry read back as a Run value: the string escapes of the file
// undone, then its arguments unquoted and joined by blanks (our own entries hold one).
QString valueFromExec(const QString& exec)
{
    QString text;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar n = exec.at(++i);
            text += n == QLatin1Char('s') ? QChar(u' ')
                : n == QLatin1Char('n') ? QChar(u'\n')
                : n == QLatin1Char('t') ? QChar(u'\t')
                : n == QLatin1Char('r') ? QChar(u'\r')
                                        : n;
        } else {
            text += c;
        }
    }
    QStringList args;
    QString arg;
    bool inArg = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('\\') && i + 1 < text.size())
                arg += text.at(++i);
            else if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('%'))
                arg += text.at(++i);
            else
                arg += c;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArg)
                args << arg;
            arg.clear();
            inArg = false;
        } else {
            inArg = true;
            if (c == QLatin1Char('"'))
                quoted = true;
            else if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('%'))
                arg += text.at(++i);
            else
                arg += c;
        }
    }
    if (inArg)
        args << arg;
    return args.join(QLatin1Char(' '));
}

bool validEntryName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// The desktop entries of an autostart folder. Without a name filter: a wildcard would load the
// regular expression engine into every program that only reads its start value.
QStringList desktopEntries(const QString& folder)
{
    QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    entries.removeIf([](const QString& entry) { return !entry.endsWith(QLatin1String(".desktop")); });
    return entries;
}

// The autostart entry of value `name` (file names compared without regard to case); empty when none.
QString findEntry(const QString& folder, const QString& name)
{
    if (!validEntryName(name)) {
        return {};
    }
    const QString wanted = name + QStringLiteral(".desktop");
    if (QFileInfo(folder + QLatin1Char('/') + wanted).isFile()) {
        return folder + QLatin1Char('/') + wanted;
    }
    for (const QString& entry : desktopEntries(folder)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
            return folder + QLatin1Char('/') + entry;
        }
    }
    return {};
}

}  // namespace

QString registryFile(Root root)
{
    return configFolder(root) + QStringLiteral("/kxsoftware/registry.ini");
}

QString autostartFolder(Root root)
{
    return configFolder(root) + QStringLiteral("/autostart");
}

bool RegistryKey::open(Root root, const QString& path, bool create)
{
    open_ = false;
    root_ = root;
    path_ = normalisePath(path);
    if (path_.isEmpty()) {
        return false;
    }
    if (isRunKey(path_)) {
        const QString folder = autostartFolder(root);
        if (create) {
            QDir().mkpath(folder);
            open_ = kx::canWriteInto(folder);
        } else {
            open_ = QFileInfo(folder).isDir();
        }
        return open_;
    }
    kx::ProfileFile file(registryFile(root));
    if (keyExists(file.sections(), path_)) {
        // Full access needs a file we can write: otherwise the key is one without rights.
        open_ = !create || file.canWrite();
        return open_;
    }
    if (!create) {
        return false;
    }
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    try {
        file.addSection(encodeName(path_));
    } catch (const kx::FileError&) {
        return false;
    }
    open_ = true;
    return true;
}

std::optional<QString> RegistryKey::readString(const QString& name) const
{
    if (!open_) {
        return std::nullopt;
    }
    if (isRunKey(path_)) {
        const QString entry = findEntry(autostartFolder(root_), name);
        if (entry.isEmpty()) {
            return std::nullopt;
        }
        return valueFromExec(kx::ProfileFile(entry).readString(DesktopSection, QStringLiteral("Exec")));
    }
    const kx::ProfileFile file(registryFile(root_));
    const std::optional<QString> text = file.value(sectionOf(file, path_), encodeName(name));
    if (!text) {
        return std::nullopt;
    }
    return decodeValue(*text, name, path_);
}

bool RegistryKey::writeString(const QString& name, const QString& value)
{
    if (!open_) {
        return false;
    }
    try {
        if (isRunKey(path_)) {
            if (!validEntryName(name) || std::any_of(value.begin(), value.end(), isControl)) {
                return false;
            }
            const QString exec = execFromValue(value);
            const QString folder = autostartFolder(root_);
            const QString entry = findEntry(folder, name);
            if (!entry.isEmpty()) {
                kx::ProfileFile(entry).writeString(DesktopSection, QStringLiteral("Exec"), exec);
            } else {
                kx::ProfileFile(folder + QLatin1Char('/') + name + QStringLiteral(".desktop"))
                    .writeStrings(DesktopSection, {{QStringLiteral("Type"), QStringLiteral("Application")},
                                                   {QStringLiteral("Name"), name},
                                                   {QStringLiteral("Exec"), exec}});
            }
            return true;
        }
        kx::ProfileFile file(registryFile(root_));
        file.writeString(sectionOf(file, path_), encodeName(name), encodeValue(value));
        return true;
    } catch (const kx::FileError&) {
        return false;
    }
}

bool RegistryKey::deleteValue(const QString& name)
{
    if (!open_) {
        return false;
    }
    if (isRunKey(path_)) {
        const QString entry = findEntry(autostartFolder(root_), name);
        return !entry.isEmpty() && QFile::remove(entry);
    }
    try {
        kx::ProfileFile file(registryFile(root_));
        return file.deleteKey(sectionOf(file, path_), encodeName(name));
    } catch (const kx::FileError&) {
        return false;
    }
}

QStringList RegistryKey::valueNames() const
{
    QStringList names;
    if (!open_) {
        return names;
    }
    if (isRunKey(path_)) {
        for (const QString& entry : desktopEntries(autostartFolder(root_))) {
            names.append(entry.chopped(int(sizeof(".desktop") - 1)));
        }
        return names;
    }
    const kx::ProfileFile file(registryFile(root_));
    for (const QString& key : file.keys(sectionOf(file, path_))) {
        names.append(decodeName(key));
    }
    return names;
}

}  // namespace reg
