// Points the XDG folders (registry stand-in, autostart, runtime) into Root, so that a benchmark
// and the programs it starts never touch the user's own files.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>

inline void PrivateEnvironment(const QString& Root)
{
    for (const char* Sub : {"config", "etc", "runtime"})
        QDir().mkpath(Root + "/xdg/" + Sub);
    QFile::setPermissions(Root + "/xdg/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", qPrintable(Root + "/xdg/config"), 1);
    setenv("XDG_CONFIG_DIRS", qPrintable(Root + "/xdg/etc"), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(Root + "/xdg/runtime"), 1);
}
