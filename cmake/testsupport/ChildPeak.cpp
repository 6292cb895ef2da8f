#include "ChildPeak.h"

#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

qint64 StatusKb(const char* Field)
{
    QFile F(QStringLiteral("/proc/self/status"));
    if (!F.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& Line : F.readAll().split('\n'))
        if (Line.startsWith(Field))
            return Line.mid(qstrlen(Field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

}  // namespace

TChildRun RunInChild(const std::function<QByteArray()>& Work, qint64 HeadroomMb)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return {};
    const pid_t Pid = fork();
    if (Pid == 0) {
        close(Pipe[0]);
        const rlim_t Cap = rlim_t(StatusKb("VmSize:")) * 1024 + rlim_t(HeadroomMb) * 1024 * 1024;
        const rlimit Limit{Cap, Cap};
        setrlimit(RLIMIT_AS, &Limit);
        const qint64 Before = StatusKb("VmHWM:");
        const QByteArray Output = Work();
        const QByteArray Report = QByteArray::number((StatusKb("VmHWM:") - Before) / 1024) + '\n' + Output;
        const bool Written = write(Pipe[1], Report.constData(), size_t(Report.size())) == Report.size();
        _exit(Written ? 0 : 1);
    }
    close(Pipe[1]);
    QByteArray Report;
    char Buffer[4096];
    for (ssize_t N; Pid > 0 && (N = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Report.append(Buffer, N);
    close(Pipe[0]);
    int Status = 0;
    if (Pid > 0)
        waitpid(Pid, &Status, 0);
    const qsizetype Newline = Report.indexOf('\n');
    if (Pid <= 0 || Newline < 0 || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        return {};
    return {true, Report.mid(Newline + 1), Report.left(Newline).toLongLong()};
}
