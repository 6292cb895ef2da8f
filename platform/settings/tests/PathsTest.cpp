#include "Paths.h"
#include "TestFiles.h"
#include "modDataBusinessExternalLib.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kxtest::ScopedEnv;

namespace {

TEST(Paths, WindowsFoldersLandBelowTheInstallRoot)
{
    unsetenv("KX_INSTALL_ROOT");
    EXPECT_EQ(kx::installRoot(), "/opt");
    EXPECT_EQ(kx::windowsFolder("C:\\KXsoftSv"), "/opt/KXsoftSv");

    ScopedEnv root("KX_INSTALL_ROOT", "/srv/kx/");
    EXPECT_EQ(kx::installRoot(), "/srv/kx");
    const std::pair<QString, QString> cases[] = {
        {"C:\\KXsoftSv", "/srv/kx/KXsoftSv"},
        {"c:\\KXsoft\\Bin\\", "/srv/kx/KXsoft/Bin/"},
        {"C:KXsoft", "/srv/kx/KXsoft"},
        {"C:\\", "/srv/kx"},
        {"/already/linux", "/already/linux"},
        {"relative\\dir", "relative/dir"},
    };
    for (const auto& [windows, linux] : cases) {
        EXPECT_EQ(kx::windowsFolder(windows), linux) << windows.toStdString();
    }
}

TEST(Paths, ExecutableFolderHoldsTheRunningProgram)
{
    const QString folder = kx::executableFolder();
    EXPECT_FALSE(folder.endsWith('/'));
    EXPECT_TRUE(QFileInfo(folder + "/kxsettings_tests").isFile()) << folder.toStdString();
}

TEST(Paths, OwnFilesStayBesideAWritableProgramElseGoToTheUsersDataFolder)
{
    QTemporaryDir home;
    ScopedEnv data("XDG_DATA_HOME", home.path() + "/data");
    EXPECT_EQ(kx::ownFilesFolder(home.path()), home.path());

    // a folder this user cannot write into (here: one that is not there)
    const QString fallback = kx::ownFilesFolder(home.path() + "/missing");
    EXPECT_EQ(fallback, home.path() + "/data/kxsoftware");
    EXPECT_TRUE(QFileInfo(fallback).isDir());

    ScopedEnv relative("XDG_DATA_HOME", "not/absolute");
    ScopedEnv userHome("HOME", home.path());
    EXPECT_EQ(kx::ownFilesFolder(home.path() + "/missing"), home.path() + "/.local/share/kxsoftware");
}

TEST(DefaultDirectory, KindsGiveTheirTextsAndOthersLeaveTheValue)
{
    const std::pair<int, QVariant> cases[] = {
        {0, "/BasesMDB"},     {1, "/Reports"},      {2, "/Backup"},    {3, "kept"},       {4, "/Temp"},
        {5, "Requests.mdb"}, {6, "Requests.cfg"}, {7, "error.log"}, {8, "DllsLN.dat"}, {9, "kept"},
        {255, "kept"},
    };
    for (const auto& [kind, expected] : cases) {
        QVariant value = QStringLiteral("kept");
        TDataBusinessExternalLib::GetDefaultDirectory(static_cast<quint8>(kind), value);
        EXPECT_EQ(value, expected) << kind;
    }
    QVariant base;
    TDataBusinessExternalLib::GetDefaultDirectory(0, base);
    EXPECT_EQ("/opt/KXsoftSv" + base.toString(), "/opt/KXsoftSv/BasesMDB");
}

}  // namespace
