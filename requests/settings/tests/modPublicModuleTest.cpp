#include "Paths.h"
#include "ProfileFile.h"
#include "Registry.h"
#include "TestFiles.h"
#include "modPublicModule.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using kxtest::readFile;
using kxtest::ScopedEnv;
using kxtest::writeFile;

namespace {

const QString ConfigKey = QStringLiteral("\\Software\\KXSoftware\\KX9\\Configuration");

class ModPublicModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cfgGenKX9 = TcfgGenKX9();
        SetSoapAccessCheck(nullptr);
        QDir().mkpath(data());
    }
    void TearDown() override { SetSoapAccessCheck(nullptr); }

    QString data() const { return dir.filePath("data"); }
    QString cfg() const { return data() + "/Requests.cfg"; }

    static void setValue(reg::Root root, const QString& name, const QString& value)
    {
        reg::RegistryKey key;
        ASSERT_TRUE(key.open(root, ConfigKey, true));
        ASSERT_TRUE(key.writeString(name, value));
    }

    QTemporaryDir dir;
    ScopedEnv home{"XDG_CONFIG_HOME", dir.filePath("home")};
    ScopedEnv dirs{"XDG_CONFIG_DIRS", dir.filePath("etc")};
};

TEST_F(ModPublicModuleTest, SmallTextHelpers)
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

    EXPECT_EQ(DeleteSQLText("Users"), "DELETE FROM Users ");
    EXPECT_EQ(AdministratorTrueText(), "1");  // DatabaseKind 0 = SQL Server
    cfgGenKX9.DatabaseKind = 3;
    EXPECT_EQ(AdministratorTrueText(), "-1");
    EXPECT_EQ(sizeof(TRequestsAccessMode), 1u);
}

TEST_F(ModPublicModuleTest, RegistryReadFallsBackFromMachineToUser)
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

TEST_F(ModPublicModuleTest, RegistryReadCreatesMissingKeysWhereRightsAllow)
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

TEST_F(ModPublicModuleTest, NonStringValueRaisesToTheCaller)
{
    QDir().mkpath(dir.filePath("home/kxsoftware"));
    writeFile(reg::registryFile(reg::Root::CurrentUser),
              "[Software\\KXSoftware\\KX9\\Configuration]\nPathRedApplication=dword:00000001\n");
    QString value;
    EXPECT_THROW(ReadPathRedApplication(value), reg::RegistryError);
}

TEST_F(ModPublicModuleTest, WriteAndDeleteGoToTheCurrentUser)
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

TEST_F(ModPublicModuleTest, DataFolderRuleOfEachProgram)
{
    EXPECT_EQ(ReadDataFolder(TDataFolderRule::RemoveTrailingDelimiter), kx::executableFolder());
    EXPECT_EQ(ReadDataFolder(TDataFolderRule::KeepRegistryText), kx::executableFolder());

    setValue(reg::Root::CurrentUser, "PathRedApplication", "/opt/KXsoftSv/");
    EXPECT_EQ(ReadDataFolder(TDataFolderRule::RemoveTrailingDelimiter), "/opt/KXsoftSv");
    EXPECT_EQ(ReadDataFolder(TDataFolderRule::KeepRegistryText), "/opt/KXsoftSv/");
}

// Requsers (LoadRequestsConfig) and Zudedavo/Reqmobile (ReadRequestsConfig) on the same file.
TEST_F(ModPublicModuleTest, ProgramsReadRequestsConfig)
{
    struct Case {
        const char* name;
        QByteArray file;
        TRequestsAccessMode mode;
        QString pathDataBase;
        QString requsersArchivo;
        QString otherArchivo;
    };
    const Case cases[] = {
        {"direct, folder", "[DATABASE]\nMode=maDirectAccess\nPath=/srv/db\n", maDirectAccess, "/srv/db",
         "/srv/db/Requests.mdb", "/srv/db/Requests.mdb"},
        {"direct, trailing delimiter", "[DATABASE]\nMode=maDirectAccess\nPath=/srv/db/\n", maDirectAccess, "/srv/db/",
         "/srv/db/Requests.mdb", "/srv/db/Requests.mdb"},
        {"direct, empty path", "[DATABASE]\nMode=maDirectAccess\nPath=\n", maDirectAccess, "", "",
         "/Requests.mdb"},
        {"capitals", "[DATABASE]\nMode=MADIRECTACCESS\nPath=/srv/db/\n", maNone, "/srv/db/", "", ""},
        {"maNone", "[DATABASE]\nMode=maNone\nPath=/srv/db/\n", maNone, "/srv/db/", "", ""},
        {"SOAP, lower-case section", "[database]\nmode=maSOAPAccess\npath=http://host:8080/\n", maSOAPAccess,
         "http://host:8080/", "http://host:8080/", "http://host:8080/"},
        {"missing file", QByteArray(), maNone, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(cfg());
        if (!c.file.isNull()) {
            writeFile(cfg(), c.file);
        }

        TRequestsParams params;
        params.PathAplicacion = data();
        params.ProveedorOLEDB = "stale";
        ReadRequestsConfig(params);
        EXPECT_EQ(params.RequestsAccessMode, c.mode);
        EXPECT_EQ(params.PathDataBase, c.pathDataBase);
        EXPECT_EQ(params.ArchivoSol, c.otherArchivo);
        EXPECT_EQ(params.ProveedorOLEDB, c.mode == maDirectAccess ? JetProvider : QString());
        EXPECT_EQ(QFileInfo::exists(cfg()), !c.file.isNull()) << "Zudedavo and Reqmobile write nothing";

        cfgGenKX9 = TcfgGenKX9();
        cfgGenKX9.PathAplicacion = data();
        LoadRequestsConfig();
        EXPECT_EQ(cfgGenKX9.RequestsAccessMode, c.mode);
        EXPECT_EQ(cfgGenKX9.PathDataBase, c.pathDataBase);
        EXPECT_EQ(cfgGenKX9.ArchivoSol, c.requsersArchivo);
    }
}

TEST_F(ModPublicModuleTest, LoadRequestsConfigCreatesTheFileWithEmptyModeAndPath)
{
    cfgGenKX9.PathAplicacion = data();
    cfgGenKX9.ArchivoSol = "kept";
    LoadRequestsConfig();
    EXPECT_EQ(readFile(cfg()), "[DATABASE]\nMode=\nPath=\n");
    EXPECT_EQ(cfgGenKX9.RequestsAccessMode, maNone);
    EXPECT_EQ(cfgGenKX9.ArchivoSol, "kept");
    EXPECT_FALSE(AccessAvailable());

    // An unknown mode is left as written; only an empty Path is added.
    writeFile(cfg(), "; by hand\n[DATABASE]\nMode=other\n");
    LoadRequestsConfig();
    EXPECT_EQ(readFile(cfg()), "; by hand\n[DATABASE]\nMode=other\nPath=\n");
}

TEST_F(ModPublicModuleTest, LoadRequestsConfigRaisesWhenTheFolderCannotBeWritten)
{
    const QString readOnly = dir.filePath("readonly");
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const QString& folder : {dir.filePath("missing"), readOnly}) {
        SCOPED_TRACE(folder.toStdString());
        cfgGenKX9.PathAplicacion = folder;
        try {
            LoadRequestsConfig();
            ADD_FAILURE() << "no error";
        } catch (const kx::FileError& e) {
            EXPECT_EQ(e.fileName(), folder + "/Requests.cfg");
        }
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ModPublicModuleTest, AccessAvailableDirect)
{
    writeFile(data() + "/Other.mdb", "x");
    cfgGenKX9.RequestsAccessMode = maDirectAccess;
    cfgGenKX9.PathDataBase = data();
    BuildArchivoSol();
    EXPECT_EQ(cfgGenKX9.ArchivoSol, data() + "/Requests.mdb");
    EXPECT_FALSE(AccessAvailable()) << "only Requests.mdb counts";

    writeFile(data() + "/Requests.mdb", "x");
    EXPECT_TRUE(AccessAvailable());

    cfgGenKX9.PathDataBase.clear();
    EXPECT_FALSE(AccessAvailable());
    cfgGenKX9.PathDataBase = data();
    SetRequestsAccessMode(maNone);
    EXPECT_FALSE(AccessAvailable());
    BuildArchivoSol();
    EXPECT_EQ(cfgGenKX9.ArchivoSol, "");
}

TEST_F(ModPublicModuleTest, AccessAvailableSoapGoesThroughTheInstalledCheck)
{
    cfgGenKX9.RequestsAccessMode = maSOAPAccess;
    cfgGenKX9.PathDataBase = "http://127.0.0.1:1";
    BuildArchivoSol();
    EXPECT_EQ(cfgGenKX9.ArchivoSol, "http://127.0.0.1:1");
    EXPECT_FALSE(AccessAvailable()) << "no check installed";

    int calls = 0;
    SetSoapAccessCheck([&] { return ++calls > 0; });
    EXPECT_TRUE(AccessAvailable());
    SetSoapAccessCheck([] { return false; });
    EXPECT_FALSE(AccessAvailable());
    SetSoapAccessCheck([]() -> bool { throw std::runtime_error("connection refused"); });
    EXPECT_FALSE(AccessAvailable());

    cfgGenKX9.ArchivoSol.clear();
    SetSoapAccessCheck([&] { return ++calls > 0; });
    EXPECT_FALSE(AccessAvailable());
    EXPECT_EQ(calls, 1) << "not asked without an address";
}

struct FakeControl {
    Qt::FocusPolicy policy;
    Qt::FocusPolicy focusPolicy() const { return policy; }
    void setFocusPolicy(Qt::FocusPolicy p) { policy = p; }
};

TEST_F(ModPublicModuleTest, SetTabStopsTogglesOnlyTheTabBit)
{
    FakeControl strong{Qt::StrongFocus};
    FakeControl click{Qt::ClickFocus};
    FakeControl none{Qt::NoFocus};
    const std::vector<FakeControl*> controls{&strong, nullptr, &click, &none};

    SetTabStops(controls, false);
    EXPECT_FALSE(strong.policy & Qt::TabFocus);
    EXPECT_TRUE(strong.policy & Qt::ClickFocus);
    EXPECT_EQ(click.policy, Qt::ClickFocus);
    EXPECT_EQ(none.policy, Qt::NoFocus);

    SetTabStops(controls, true);
    EXPECT_EQ(strong.policy, Qt::StrongFocus);
    EXPECT_EQ(click.policy, Qt::FocusPolicy(Qt::TabFocus | Qt::ClickFocus));
    EXPECT_EQ(none.policy, Qt::TabFocus);
}

}  // namespace
