#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace kx {

QString installRoot()
{
    QString root = qEnvironmentVariable("KX_INSTALL_ROOT");
    while (root.size() > 1 && root.endsWith(PathDelim)) {
        root.chop(1);
    }
    return root.isEmpty() ? QStringLiteral("/opt") : root;
}

QString windowsFolder(const QString& windowsPath)
{
    const bool hasDrive = windowsPath.size() >= 2 && windowsPath.at(0).isLetter() && windowsPath.at(1) == QLatin1Char(':');
    QString rest = (hasDrive ? windowsPath.mid(2) : windowsPath);
    rest.replace(QLatin1Char('\\'), PathDelim);
    if (!hasDrive) {
        return rest;
    }
    while (rest.startsWith(PathDelim)) {
        rest.remove(0, 1);
    }
    const QString root = installRoot();
    if (rest.isEmpty()) {
        return root;
    }
    return root.endsWith(PathDelim) ? root + rest : root + PathDelim + rest;
}

QString executableFolder()
{
    if (QCoreApplication::instance()) {
        return QCoreApplication::applicationDirPath();
    }
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString ownFilesFolder(const QString& exeFolder)
{
    if (::access(QFile::encodeName(exeFolder).constData(), W_OK | X_OK) == 0) {
        return exeFolder;
    }
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    const QString folder = QDir::cleanPath(data + QStringLiteral("/kxsoftware"));
    QDir().mkpath(folder);
    return folder;
}

}  // namespace kx
