#include "FileLock.h"

#include "ProfileFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kx {

FileLock::FileLock(const QString& fileName) : lock_(fileName + QStringLiteral(".lock"))
{
    // A lock left by a dead process is taken over; a live holder is waited for.
    lock_.setStaleLockTime(StaleAfterMs);
    if (lock_.tryLock(WaitMs)) {
        return;
    }
    if (const auto blocker = folderBlocker(QFileInfo(fileName).absolutePath())) {
        throw FileError(fileName, *blocker);
    }
    throw FileError(fileName,
        lock_.error() == QLockFile::LockFailedError
            ? QCoreApplication::translate("kx::ProfileFile", "otro proceso lo está escribiendo")
            : QCoreApplication::translate("kx::ProfileFile", "no se puede crear su archivo de bloqueo"));
}

}  // namespace kx
