// Stand-in for the main product KX9.exe: records how it was started, so that tests and the demo
// see every start of the request module's starters. One JSON line per start:
//   {"program": argv[0], "args": [...], "cwd": "...", "pid": N}
// appended to the file named by $KX9_RECORD, else to "KX9.starts" beside the executable (or,
// where that folder is not the user's, in the folder of kx::ownFilesFolder).
// With $KX9_HOLD_MS it stays that long before it ends, as a running main product would.
#include "Paths.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QJsonArray Args;
    for (int i = 1; i < argc; ++i)
        Args.append(QString::fromLocal8Bit(argv[i]));
    QJsonObject Start{{"program", QString::fromLocal8Bit(argv[0])},
                      {"args", Args},
                      {"cwd", QDir::currentPath()},
                      {"pid", qint64(getpid())}};
    const QByteArray Line = QJsonDocument(Start).toJson(QJsonDocument::Compact) + '\n';

    QString Record = qEnvironmentVariable("KX9_RECORD");
    if (Record.isEmpty())
        Record = kx::ownFilesFolder() + QStringLiteral("/KX9.starts");
    // One write on an append-only descriptor: starts that run at once never mix their lines.
    const int Fd = open(QFile::encodeName(Record).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (Fd < 0)
        return 1;
    ssize_t Written;
    do
        Written = write(Fd, Line.constData(), size_t(Line.size()));
    while (Written < 0 && errno == EINTR);
    close(Fd);

    const int HoldMs = qEnvironmentVariableIntValue("KX9_HOLD_MS");
    if (HoldMs > 0)
        QThread::msleep(HoldMs);
    return Written == Line.size() ? 0 : 1;
}
