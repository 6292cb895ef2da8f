// What the benchmarks share: private XDG folders, and the resident memory of a process.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>

// Points the XDG folders (registry stand-in, autostart, runtime) into Root, so that a benchmark
// and the programs it starts never touch the user's own files.
inline void PrivateEnvironment(const QString& Root)
{
    for (const char* Sub : {"config", "etc", "runtime"})
        QDir().mkpath(Root + "/xdg/" + Sub);
    QFile::setPermissions(Root + "/xdg/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", qPrintable(Root + "/xdg/config"), 1);
    setenv("XDG_CONFIG_DIRS", qPrintable(Root + "/xdg/etc"), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(Root + "/xdg/runtime"), 1);
}

// The resident set of process `Pid` in KiB, or -1 when it cannot be read (the process ended).
inline qint64 ResidentKb(qint64 Pid)
{
    QFile Status(QStringLiteral("/proc/%1/status").arg(Pid));
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
