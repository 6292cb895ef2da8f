#include "KX9Starts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <csignal>

namespace kx9_test {

QList<TKX9Start> ReadStarts(const QString& RecordFile)
{
    QList<TKX9Start> Starts;
    QFile F(RecordFile);
    if (!F.open(QIODevice::ReadOnly))
        return Starts;
    for (const QByteArray& Line : F.readAll().split('\n')) {
        const QJsonObject O = QJsonDocument::fromJson(Line).object();
        if (O.isEmpty())
            continue;  // a line still being written
        TKX9Start S;
        S.Program = O.value("program").toString();
        for (const QJsonValue& A : O.value("args").toArray())
            S.Args.append(A.toString());
        S.Cwd = O.value("cwd").toString();
        S.Pid = O.value("pid").toInteger();
        Starts.append(S);
    }
    return Starts;
}

QList<TKX9Start> WaitForStarts(const QString& RecordFile, int Count, int TimeoutMs)
{
    QDeadlineTimer Deadline(TimeoutMs);
    for (;;) {
        QList<TKX9Start> Starts = ReadStarts(RecordFile);
        if (Starts.size() >= Count || Deadline.hasExpired())
            return Starts;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

void EndStart(const TKX9Start& Start)
{
    if (Start.Pid <= 0)
        return;
    QFile Cmdline(QStringLiteral("/proc/%1/cmdline").arg(Start.Pid));
    if (!Cmdline.open(QIODevice::ReadOnly))
        return;  // already gone
    const QByteArray Argv0 = Cmdline.readAll().split('\0').value(0);
    if (QString::fromLocal8Bit(Argv0) == Start.Program)
        kill(pid_t(Start.Pid), SIGKILL);
}

QString StandInPath(const QString& Name)
{
    return qEnvironmentVariable("KX_BIN_DIR") + "/" + Name;
}

}  // namespace kx9_test
