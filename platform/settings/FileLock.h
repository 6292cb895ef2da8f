// The lock of a file that several processes read, change and write back.
#pragma once

#include "FileError.h"

#include <QLockFile>
#include <QString>

namespace kx {

// A QLockFile named after the file with ".lock" beside it, held for one read-change-write.
// Throws FileError when it cannot be had.
class FileLock {
public:
    static constexpr int WaitMs = 10000;
    static constexpr int StaleAfterMs = 30000;
    explicit FileLock(const QString& fileName);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    QLockFile lock_;
};

}  // namespace kx
