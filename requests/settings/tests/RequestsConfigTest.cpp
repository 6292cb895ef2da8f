#include "RequestsConfig.h"
#include "RequestsSettings.h"
#include "SettingsFixture.h"
#include "RequestsSqlText.h"

#include <QFileInfo>

#include <stdexcept>

using kxsettingstest::SettingsTest;
using kxtest::readFile;
using kxtest::writeFile;

namespace {

TEST_F(SettingsTest, SqlTextAndAccessModeSize)
{
    EXPECT_EQ(DeleteSQLText("Users"), "DELETE FROM Users ");
    EXPECT_EQ(AdministratorTrueText(), "1");  // DatabaseKind 0 = SQL Server
    cfgGenKX9.DatabaseKind = 3;
    EXPECT_EQ(AdministratorTrueText(), "-1");
    EXPECT_EQ(sizeof(TRequestsAccessMode), 1u);
}

// Requsers (LoadRequestsConfig) and Zudedavo/Reqmobile (ReadRequestsConfig) on the same file.
TEST_F(SettingsTest, ProgramsReadRequestsConfig)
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

TEST_F(SettingsTest, LoadRequestsConfigCreatesTheFileWithEmptyModeAndPath)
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

TEST_F(SettingsTest, LoadRequestsConfigRaisesWhenTheFolderCannotBeWritten)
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

TEST_F(SettingsTest, AccessAvailableDirect)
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

TEST_F(SettingsTest, AccessAvailableSoapGoesThroughTheInstalledCheck)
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

}  // namespace
