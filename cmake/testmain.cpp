// Shared test entry: gives each test process its own XDG folders so the registry
// stand-in and the autostart entries never touch the real user's files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv)
{
    QTemporaryDir xdg;
    const QString root = xdg.path();
    for (const char* sub : {"config", "etc", "runtime", "data", "cache"})
        QDir().mkpath(root + "/" + sub);
    QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", qPrintable(root + "/config"), 1);
    setenv("XDG_CONFIG_DIRS", qPrintable(root + "/etc"), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(root + "/runtime"), 1);
    setenv("XDG_DATA_HOME", qPrintable(root + "/data"), 1);
    setenv("XDG_CACHE_HOME", qPrintable(root + "/cache"), 1);
    setenv("KX_BIN_DIR", KX_DEFAULT_BIN_DIR, 0);
    setenv("KX_SOURCE_DIR", KX_DEFAULT_SOURCE_DIR, 0);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
