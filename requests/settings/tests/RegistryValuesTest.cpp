#include "DataFolder.h"
#include "Paths.h"
#include "ProfileFile.h"
#include "RegistryValues.h"
#include "SettingsFixture.h"

#include <QFileInfo>

using kxsettingstest::ConfigKey;
using kxsettingstest::SettingsTest;
using kxtest::ScopedEnv;
using kxtest::writeFile;

namespace {

TEST_F(SettingsTest, SectionNamesAndPathDelimiter)
{
    const char* sections[] = {"Configuration", "COMPANY", "USER", "OTConfiguration", "KXINTERFACE", "Report", "GENERAL"};
    for (quint8 i = 0; i < 7; ++i) {
        EXPECT_EQ(SectionName(i), sections[i]);
    }
    EXPECT_EQ(SectionName(7), "");

    const std::pair<QString, QString> paths[] = {{"", "/"}, {"/srv/data", "/srv/data/"}, {"/srv/data/", "/srv/data/"}};
    for (const auto& [path, expected] : paths) {
        EXPECT_EQ(AddPathDelimiter(path), expected) << path.toStdString();
    }
}

TEST_F(SettingsTest, RegistryReadFallsBackFromMachineToUser)
{
    setValue(reg::Root::LocalMachine, "PathRedApplication", "");
    setValue(reg::Root::CurrentUser, "PathRedApplication", "/srv/user");
    QString value = "stale";
    ReadPathRedApplication(value);
    EXPECT_EQ(value, "/srv/user");

    setValue(reg::Root::LocalMachine, "PathRedApplication", "/srv/machine");
    ReadPathRedApplication(value);
    EXPECT_EQ(value, "/srv/machine");
    ReadRegistryValue(ConfigKey, "PathRedApplication", true, value);
    EXPECT_EQ(value, "/srv/user");
}

TEST_F(SettingsTest, RegistryReadCreatesMissingKeysWhereRightsAllow)
{
    QString value = "stale";
    EXPECT_TRUE(ReadRegistryValueOpened("\\Software\\KXSoftware\\KX9\\USER", "Nothing", false, value));
    EXPECT_EQ(value, "");
    for (const reg::Root root : {reg::Root::LocalMachine, reg::Root::CurrentUser}) {
        EXPECT_EQ(kx::ProfileFile(reg::registryFile(root)).sections(), QStringList{"Software\\KXSoftware\\KX9\\USER"});
    }

    // Neither root writable: nothing opens, nothing read.
    writeFile(dir.filePath("file"), "x");
    ScopedEnv blockedHome("XDG_CONFIG_HOME", dir.filePath("file/home"));
    ScopedEnv blockedDirs("XDG_CONFIG_DIRS", dir.filePath("file/etc"));
    EXPECT_FALSE(ReadRegistryValueOpened(ConfigKey, "PathRedApplication", false, value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(WriteRegistryValue(ConfigKey, "X", "1"));  // nothing written: not a success
    EXPECT_FALSE(DeleteRegistryValue(ConfigKey, "X"));
}

TEST_F(SettingsTest, NonStringValueRaisesToTheCaller)
{
    QDir().mkpath(dir.filePath("home/kxsoftware"));
    writeFile(reg::registryFile(reg::Root::CurrentUser),
              "[Software\\KXSoftware\\KX9\\Configuration]\nPathRedApplication=dword:00000001\n");
    QString value;
    EXPECT_THROW(ReadPathRedApplication(value), reg::RegistryError);
}

TEST_F(SettingsTest, WriteAndDeleteGoToTheCurrentUser)
{
    const QString run = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\";
    EXPECT_TRUE(WriteRegistryValue(run, "ZudedavoKX", "/opt/KXsoft/Zudedavo"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("home/autostart/ZudedavoKX.desktop")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("etc/autostart/ZudedavoKX.desktop")));
    QString value;
    ReadRegistryValue(run, "ZudedavoKX", false, value);
    EXPECT_EQ(value, "/opt/KXsoft/Zudedavo");
    EXPECT_TRUE(DeleteRegistryValue(run, "ZudedavoKX"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("home/autostart/ZudedavoKX.desktop")));
    EXPECT_TRUE(DeleteRegistryValue(run, "ZudedavoKX"));  // gone already: still gone

    // A value that cannot be written or deleted answers false.
    EXPECT_TRUE(WriteRegistryValue(ConfigKey, "Locked", "1"));
    const QString file = reg::registryFile(reg::Root::CurrentUser);
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_FALSE(WriteRegistryValue(ConfigKey, "Other", "2"));
    EXPECT_FALSE(DeleteRegistryValue(ConfigKey, "Locked"));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(DeleteRegistryValue(ConfigKey, "Locked"));
}

TEST_F(SettingsTest, DataFolderRuleOfEachProgram)
{
    EXPECT_EQ(ReadDataFolder(TDataFolderRule::RemoveTrailingDelimiter), kx::executableFolder());
    EXPECT_EQ(ReadDataFolder(TDataFolderRule::KeepRegistryText), kx::executableFolder());

    setValue(reg::Root::CurrentUser, "PathRedApplication", "/opt/KXsoftSv/");
    EXPECT_EQ(ReadDataFolder(TDataFolderRule::RemoveTrailingDelimiter), "/opt/KXsoftSv");
    EXPECT_EQ(ReadDataFolder(TDataFolderRule::KeepRegistryText), "/opt/KXsoftSv/");
}

}  // namespace
