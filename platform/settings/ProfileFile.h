// INI file with the semantics of the Windows profile-file functions: section and key names
// are found whatever their case (first occurrence wins), values keep theirs and come back
// without surrounding blanks. Every call reads the file; every write reads it, changes only
// its own line (a new key goes at the end of its section, a new section at the end of the
// file) and saves it atomically. Text is UTF-8; lines that are not touched stay byte for byte.
//
// A write holds the file's lock (FileLock) from its read to its rename, so writers in several
// processes never lose each other's changes.
//
// Reads never fail: a missing, unreadable, oversized or non-regular file (directory, FIFO,
// device) reads as empty. Writes throw kx::FileError when they cannot be made.
#pragma once

#include "FileError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace kx {

class ProfileFile {
public:
    // Larger files are treated as unreadable (and are never rewritten).
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

    explicit ProfileFile(QString fileName) : fileName_(std::move(fileName)) {}
    const QString& fileName() const { return fileName_; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // nullopt when the key is not there (an empty value is an empty string).
    std::optional<QString> value(const QString& section, const QString& key) const;
    bool sectionExists(const QString& section) const;
    QStringList sections() const;                       // as spelled in the file
    QStringList keys(const QString& section) const;     // as spelled in the file

    void writeString(const QString& section, const QString& key, const QString& value);
    // Several keys of one section in one atomic save.
    void writeStrings(const QString& section, const QList<std::pair<QString, QString>>& entries);
    // Adds an empty section unless one of that name exists.
    void addSection(const QString& section);
    // False when there was no such key.
    bool deleteKey(const QString& section, const QString& key);

    // Whether a save could be made now: the file (when present) and its folder are writable.
    // A file or folder without any write permission bit counts as read-only, also for root.
    bool canWrite() const;

private:
    QString fileName_;
};

// Why files cannot be saved into `folder` (it is missing or read-only), or nothing when they can.
std::optional<QString> folderBlocker(const QString& folder);

// Whether files can be saved into `folder` (by the same rule as ProfileFile::canWrite).
bool canWriteInto(const QString& folder);

}  // namespace kx
