#include "ProfileFile.h"

#include "FileLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {
namespace {

// Callers mark their texts with QT_TRANSLATE_NOOP in this context so lupdate collects them.
QString translated(const char* text)
{
    return QCoreApplication::translate("kx::ProfileFile", text);
}

// The file as lines without their '\n' (a '\r' stays, so CRLF files keep their endings).
struct Content {
    QList<QByteArray> lines;
    bool trailingNewline = false;
    bool crlf = false;
};

enum class Load { Ok, Missing, Failed };

// Reads with O_NONBLOCK and checks the opened file itself, so a FIFO or device put in place
// of the file can neither block nor feed an endless stream.
Load load(const QString& fileName, Content& content, QString& reason)
{
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return Load::Missing;
        }
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return Load::Failed;
    }
    struct stat st {};
    QByteArray data;
    Load result = Load::Ok;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "es una carpeta"))
                                     : translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "no es un archivo normal"));
        result = Load::Failed;
    } else if (st.st_size > ProfileFile::MaxFileSize) {
        reason = translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "el archivo es demasiado grande"));
        result = Load::Failed;
    } else {
        data.resize(static_cast<qsizetype>(st.st_size));
        qsizetype done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, static_cast<size_t>(data.size() - done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                reason = QString::fromLocal8Bit(std::strerror(errno));
                result = Load::Failed;
                break;
            }
            if (n == 0) {
                break;  // shrank while we read: keep what is there
            }
            done += n;
        }
        data.truncate(done);
    }
    ::close(fd);
    if (result != Load::Ok || data.isEmpty()) {
        return result;
    }
    content.lines = data.split('\n');
    if (data.endsWith('\n')) {
        content.trailingNewline = true;
        content.lines.removeLast();
    }
    content.crlf = !content.lines.isEmpty() && content.lines.first().endsWith('\r');
    return Load::Ok;
}

Content loadForRead(const QString& fileName)
{
    Content content;
    QString reason;
    if (load(fileName, content, reason) == Load::Failed) {
        return {};
    }
    return content;
}

enum class Kind { Other, Section, Key };

struct Line {
    Kind kind = Kind::Other;
    QString name;
    QByteArray value;
};

Line classify(const Content& content, int index)
{
    QByteArray text = content.lines.at(index);
    if (index == 0 && text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);
    }
    text = text.trimmed();
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        const QByteArray name = close < 0 ? text.mid(1) : text.mid(1, close - 1);
        return {Kind::Section, QString::fromUtf8(name.trimmed()), {}};
    }
    if (text.startsWith(';') || text.startsWith('#')) {
        return {};
    }
    const qsizetype eq = text.indexOf('=');
    if (eq <= 0) {
        return {};
    }
    return {Kind::Key, QString::fromUtf8(text.left(eq).trimmed()), text.mid(eq + 1).trimmed()};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Lines (header, end) of the first section of that name; header -1 when there is none.
struct Range {
    int header = -1;
    int end = -1;
};

Range findSection(const Content& content, const QString& section)
{
    Range range;
    for (int i = 0; i < content.lines.size(); ++i) {
        const Line line = classify(content, i);
        if (line.kind != Kind::Section) {
            continue;
        }
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(line.name, section)) {
            range.header = i;
        }
    }
    if (range.header >= 0) {
        range.end = static_cast<int>(content.lines.size());
    }
    return range;
}

int findKey(const Content& content, const Range& range, const QString& key, Line* found = nullptr)
{
    for (int i = range.header + 1; i < range.end; ++i) {
        Line line = classify(content, i);
        if (line.kind == Kind::Key && sameName(line.name, key)) {
            if (found) {
                *found = std::move(line);
            }
            return i;
        }
    }
    return -1;
}

bool hasWriteBit(const QFileInfo& info)
{
    return info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

std::optional<QString> writeBlocker(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (file.exists()) {
        if (file.isDir()) {
            return translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "es una carpeta"));
        }
        if (!file.isFile()) {
            return translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "no es un archivo normal"));
        }
        if (!file.isWritable() || !hasWriteBit(file)) {
            return translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "el archivo es de solo lectura"));
        }
    }
    return folderBlocker(file.absolutePath());
}

void save(const QString& fileName, const Content& content)
{
    if (const auto blocker = writeBlocker(fileName)) {
        throw FileError(fileName, *blocker);
    }
    QByteArray data = content.lines.join('\n');
    if (content.trailingNewline) {
        data += '\n';
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw FileError(fileName, file.errorString());
    }
    if (file.write(data) != data.size() || !file.commit()) {
        throw FileError(fileName, file.errorString());
    }
}

// Reads the file, lets `change` edit it (it answers whether anything changed) and saves it,
// holding the file's lock so that a write of another process cannot slip in between.
template <typename Change>
void modify(const QString& fileName, Change&& change)
{
    const FileLock lock(fileName);
    Content content;
    QString reason;
    if (load(fileName, content, reason) == Load::Failed) {
        // Rewriting a file we cannot read would lose what it holds.
        throw FileError(fileName, reason);
    }
    if (change(content)) {
        save(fileName, content);
    }
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QChar(0));
}

void checkSection(const QString& fileName, const QString& section)
{
    if (section.trimmed().isEmpty() || section.trimmed() != section || hasLineBreak(section)
        || section.contains(QLatin1Char(']'))) {
        throw FileError(fileName,
            translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "nombre de sección no válido: \"%1\"")).arg(section));
    }
}

void checkKey(const QString& fileName, const QString& key)
{
    if (key.trimmed().isEmpty() || key.trimmed() != key || hasLineBreak(key) || key.contains(QLatin1Char('='))
        || key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')) || key.startsWith(QLatin1Char('#'))) {
        throw FileError(fileName,
            translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "nombre de clave no válido: \"%1\"")).arg(key));
    }
}

void checkValue(const QString& fileName, const QString& value)
{
    // A line break would let a value add keys or sections of its own.
    if (hasLineBreak(value)) {
        throw FileError(fileName,
            translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "el valor contiene un salto de línea")));
    }
}

QByteArray newLine(const Content& content, const QByteArray& text)
{
    return content.crlf ? text + '\r' : text;
}

// Inserts a line; one added after a last line without a line break gives that line one.
void insertLine(Content& content, int at, const QByteArray& text)
{
    if (at == content.lines.size()) {
        if (!content.trailingNewline && content.crlf && !content.lines.isEmpty()
            && !content.lines.last().endsWith('\r')) {
            content.lines.last() += '\r';
        }
        content.trailingNewline = true;
    }
    content.lines.insert(at, newLine(content, text));
}

void putEntries(Content& content, const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    Range range = findSection(content, section);
    if (range.header < 0) {
        if (!content.lines.isEmpty() && !content.lines.last().trimmed().isEmpty()) {
            insertLine(content, static_cast<int>(content.lines.size()), {});
        }
        insertLine(content, static_cast<int>(content.lines.size()), '[' + section.toUtf8() + ']');
        range = {static_cast<int>(content.lines.size()) - 1, static_cast<int>(content.lines.size())};
    }
    for (const auto& [key, value] : entries) {
        Line existing;
        const int at = findKey(content, range, key, &existing);
        if (at >= 0) {
            QByteArray& line = content.lines[at];
            line = existing.name.toUtf8() + '=' + value.toUtf8() + (line.endsWith('\r') ? "\r" : "");
            continue;
        }
        int insertAt = range.header + 1;
        for (int i = range.end - 1; i > range.header; --i) {
            if (!content.lines.at(i).trimmed().isEmpty()) {
                insertAt = i + 1;
                break;
            }
        }
        insertLine(content, insertAt, key.toUtf8() + '=' + value.toUtf8());
        ++range.end;
    }
}

}  // namespace

std::optional<QString> ProfileFile::value(const QString& section, const QString& key) const
{
    const Content content = loadForRead(fileName_);
    const Range range = findSection(content, section);
    if (range.header < 0) {
        return std::nullopt;
    }
    Line line;
    if (findKey(content, range, key, &line) < 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(line.value);
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

bool ProfileFile::sectionExists(const QString& section) const
{
    return findSection(loadForRead(fileName_), section).header >= 0;
}

QStringList ProfileFile::sections() const
{
    const Content content = loadForRead(fileName_);
    QStringList result;
    for (int i = 0; i < content.lines.size(); ++i) {
        Line line = classify(content, i);
        if (line.kind == Kind::Section) {
            result.append(std::move(line.name));
        }
    }
    return result;
}

QStringList ProfileFile::keys(const QString& section) const
{
    const Content content = loadForRead(fileName_);
    const Range range = findSection(content, section);
    QStringList result;
    for (int i = range.header + 1; range.header >= 0 && i < range.end; ++i) {
        Line line = classify(content, i);
        if (line.kind == Kind::Key) {
            result.append(std::move(line.name));
        }
    }
    return result;
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    writeStrings(section, {{key, value}});
}

void ProfileFile::writeStrings(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    checkSection(fileName_, section);
    for (const auto& [key, value] : entries) {
        checkKey(fileName_, key);
        checkValue(fileName_, value);
    }
    modify(fileName_, [&](Content& content) {
        putEntries(content, section, entries);
        return true;
    });
}

void ProfileFile::addSection(const QString& section)
{
    checkSection(fileName_, section);
    modify(fileName_, [&](Content& content) {
        if (findSection(content, section).header >= 0) {
            return false;
        }
        putEntries(content, section, {});
        return true;
    });
}

bool ProfileFile::deleteKey(const QString& section, const QString& key)
{
    bool removed = false;
    modify(fileName_, [&](Content& content) {
        const Range range = findSection(content, section);
        const int at = range.header < 0 ? -1 : findKey(content, range, key);
        if (at >= 0) {
            content.lines.removeAt(at);
            removed = true;
        }
        return removed;
    });
    return removed;
}

bool ProfileFile::canWrite() const
{
    return !writeBlocker(fileName_).has_value();
}

std::optional<QString> folderBlocker(const QString& folderName)
{
    const QFileInfo folder(folderName);
    if (!folder.isDir()) {
        return translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "la carpeta \"%1\" no existe"))
            .arg(folder.filePath());
    }
    if (!folder.isWritable() || !hasWriteBit(folder)) {
        return translated(QT_TRANSLATE_NOOP("kx::ProfileFile", "la carpeta \"%1\" es de solo lectura"))
            .arg(folder.filePath());
    }
    return std::nullopt;
}

bool canWriteInto(const QString& folder)
{
    return !folderBlocker(folder).has_value();
}

}  // namespace kx
