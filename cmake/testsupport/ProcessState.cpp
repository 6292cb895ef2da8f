#include "ProcessState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QThread>

#include <optional>

namespace kxtest {

namespace {

constexpr int LookApartMs = 20;

// The fields of a /proc stat line after the command's name in parentheses: state first.
QList<QByteArray> StatFields(const QString& File)
{
    QFile F(File);
    if (!F.open(QIODevice::ReadOnly))
        return {};
    const QByteArray Line = F.readAll();
    const qsizetype NameEnd = Line.lastIndexOf(')');
    return NameEnd < 0 ? QList<QByteArray>{} : Line.mid(NameEnd + 1).simplified().split(' ');
}

// utime + stime of the whole process, when every thread of it sleeps; nothing otherwise.
std::optional<qint64> CpuTimeWhenAsleep(qint64 Pid)
{
    const QString Root = QStringLiteral("/proc/%1").arg(Pid);
    const QStringList Threads = QDir(Root + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (Threads.isEmpty())
        return std::nullopt;
    for (const QString& Tid : Threads) {
        const QList<QByteArray> Fields = StatFields(Root + QStringLiteral("/task/") + Tid + QStringLiteral("/stat"));
        if (Fields.isEmpty())
            continue;  // a thread that has just ended
        if (Fields.first() != "S")
            return std::nullopt;
    }
    const QList<QByteArray> Fields = StatFields(Root + QStringLiteral("/stat"));
    if (Fields.size() < 13)
        return std::nullopt;
    return Fields[11].toLongLong() + Fields[12].toLongLong();
}

int PortOf(const QByteArray& Address)
{
    const qsizetype Colon = Address.indexOf(':');
    return Colon < 0 ? -1 : Address.mid(Colon + 1).toInt(nullptr, 16);
}

bool AllRead(int Port)
{
    QFile F(QStringLiteral("/proc/net/tcp"));
    if (!F.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> Lines = F.readAll().split('\n');
    for (qsizetype I = 1; I < Lines.size(); ++I) {
        const QList<QByteArray> Fields = Lines[I].simplified().split(' ');
        if (Fields.size() < 5 || Fields[3] == "0A")  // the listening socket
            continue;
        const QList<QByteArray> Queues = Fields[4].split(':');
        if (Queues.size() != 2)
            continue;
        if (PortOf(Fields[1]) == Port && Queues[1].toLongLong(nullptr, 16) != 0)
            return false;  // the program has not read it yet
        if (PortOf(Fields[2]) == Port && Queues[0].toLongLong(nullptr, 16) != 0)
            return false;  // still on its way
    }
    return true;
}

}  // namespace

bool WaitUntilIdle(qint64 Pid, int TimeoutMs)
{
    const QString Root = QStringLiteral("/proc/%1").arg(Pid);
    std::optional<qint64> Before = CpuTimeWhenAsleep(Pid);
    bool Gone = false;
    return WaitFor(
               [&] {
                   QThread::msleep(LookApartMs);
                   const std::optional<qint64> Now = CpuTimeWhenAsleep(Pid);
                   Gone = !QFileInfo::exists(Root);
                   const bool Idle = Before && Now && *Before == *Now;
                   Before = Now;
                   return Idle || Gone;
               },
               TimeoutMs, LookApartMs) &&
           !Gone;
}

bool WaitUntilReadAll(int Port, int TimeoutMs)
{
    return WaitFor([&] { return AllRead(Port); }, TimeoutMs, LookApartMs);
}

}  // namespace kxtest
