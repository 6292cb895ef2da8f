// The start on the request database in both modes: a real file, and the real soapKX before it.
#include "RecordingPresenter.h"
#include "SoapKxTestServer.h"
#include "TRequestsAccessStart.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessSOAP.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

using soapkx_test::SoapKxTestServer;

namespace {

void EnsureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int Argc = 1;
    static char Name[] = "requests_access_tests";
    static char* Argv[] = {Name, nullptr};
    new QGuiApplication(Argc, Argv);
}

class AccessStartTest : public ::testing::TestWithParam<TRequestsAccessMode> {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath("Requests.mdb");
        QString Msg;
        ASSERT_TRUE(CreateRequestsDatabase(DbFile, "clave", Msg)) << qPrintable(Msg);
        Cn.setConnectionString(ado::jetConnectionString(DbFile));
    }
    void TearDown() override { SetSOAPProgressHandlers({}, {}); }

    bool Direct() const { return GetParam() == maDirectAccess; }
    void StartService()
    {
        QString Msg;
        ASSERT_TRUE(Server.start(DbFile, &Msg, {}, Dir.filePath("soapKX.log"))) << qPrintable(Msg);
        ASSERT_TRUE(SoapKxTestServer::writeRequestsConfig(Dir.path(), Server.baseUrl()));
    }
    // What the program's open does in direct mode.
    std::function<bool()> OpenFile()
    {
        return [this] {
            Cn.open();
            return Cn.connected();
        };
    }
    QStringList Packages() const
    {
        ado::Connection Db(ado::jetConnectionString(DbFile));
        Db.open();
        QStringList Out;
        // A file at the base level has no package table yet.
        if (Db.query("SELECT name FROM sqlite_master WHERE name = 'kxservicepack'").rows.isEmpty())
            return Out;
        for (const ado::Row& R : Db.query("SELECT DISTINCT spClave FROM kxservicepack ORDER BY spClave").rows)
            Out << R.value(0).toString();
        return Out;
    }

    QTemporaryDir Dir;
    QString DbFile;
    ado::Connection Cn;
    SoapKxTestServer Server;
    TDataBusinessSOAP SOAP{TSOAPProgram::Requsers, nullptr, Dir.path()};
    TRecordingPresenter Presenter;
};

TEST_P(AccessStartTest, OpensTheAccessAndBringsTheSchemaUpUnderTheHourglass)
{
    if (!Direct())
        StartService();
    // The service's progress seam shows when its update runs; direct mode is checked after.
    QList<Qt::CursorShape> Cursors;
    SetSOAPProgressHandlers(
        [&](const QString&) {
            const QCursor* C = QGuiApplication::overrideCursor();
            Cursors << (C ? C->shape() : Qt::ArrowCursor);
        },
        [] {});
    const TRequestsAccessStart Start(GetParam(), &Cn, &SOAP);
    QString Msg = "old";
    EXPECT_EQ(Start.Run(OpenFile(), Msg), TRequestsAccessStart::TResult::Done) << qPrintable(Msg);
    EXPECT_TRUE(Msg.isEmpty());
    EXPECT_EQ(Packages().size(), 7);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    if (!Direct()) {
        // Initialising, then updating: only the update is under the hourglass.
        ASSERT_EQ(Cursors.size(), 2);
        EXPECT_EQ(Cursors[0], Qt::ArrowCursor);
        EXPECT_EQ(Cursors[1], Qt::WaitCursor);
    }
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());
}

TEST_P(AccessStartTest, AnAccessThatDoesNotOpenIsNotUpdated)
{
    // No service listens at the configured address; the direct open answers false.
    if (!Direct()) {
        ASSERT_TRUE(SoapKxTestServer::writeRequestsConfig(Dir.path(), "http://127.0.0.1:1"));
    }
    const TRequestsAccessStart Start(GetParam(), &Cn, &SOAP);
    QString Msg;
    EXPECT_EQ(Start.Run([] { return false; }, Msg), TRequestsAccessStart::TResult::NotOpened);
    EXPECT_TRUE(Packages().isEmpty());
}

TEST_P(AccessStartTest, WithoutAModeNothingOpensAndNothingIsUpdated)
{
    const TRequestsAccessStart Start(maNone, &Cn, &SOAP);
    QString Msg;
    EXPECT_EQ(Start.Run(OpenFile(), Msg), TRequestsAccessStart::TResult::NotOpened);
    EXPECT_FALSE(Cn.connected());
}

INSTANTIATE_TEST_SUITE_P(Modes, AccessStartTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& Info) { return Info.param == maDirectAccess ? "Direct" : "SOAP"; });

// Direct mode only: the engine's own text of a failed package, and its raise.
class AccessStartDirectTest : public AccessStartTest {};

TEST_F(AccessStartDirectTest, AFailedPackageAnswersTheEnginesTextAndTheHourglassEndsOnARaise)
{
    EnsureGuiApplication();
    {
        // A Request that is a view: PKG-005 cannot alter it.
        ado::Connection Db(ado::jetConnectionString(DbFile));
        Db.open();
        QString Level;
        ASSERT_TRUE(TDataBusinessADOActualizaSOL(4).ActualizaEstructuraBD(ado::jetConnectionString(DbFile), Level));
        Db.execute("DROP TABLE Request");
        Db.execute("CREATE VIEW Request AS SELECT Id_Req_Status AS Id_Request FROM Request_Status");
    }
    const TRequestsAccessStart Start(maDirectAccess, &Cn, nullptr, 6);
    QString Msg;
    EXPECT_EQ(Start.Run(OpenFile(), Msg), TRequestsAccessStart::TResult::NotUpdated);
    EXPECT_FALSE(Msg.isEmpty());
    EXPECT_EQ(Packages().size(), 4);

    QFile Junk(Dir.filePath("junk.mdb"));
    ASSERT_TRUE(Junk.open(QIODevice::WriteOnly));
    Junk.write(QByteArray(4096, 'x'));
    Junk.close();
    ado::Connection JunkCn(ado::jetConnectionString(Junk.fileName()));
    EXPECT_THROW(TRequestsAccessStart(maDirectAccess, &JunkCn, nullptr).UpdateSchema(Msg), ado::Error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
