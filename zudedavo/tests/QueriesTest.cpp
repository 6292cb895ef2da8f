// The request store: the request list, the mail account and the schema update, read directly
// and through the stand-in service.
#include "RecordingPresenter.h"
#include "SoapKxTestServer.h"
#include "TZudRequestStore.h"
#include "ZudFixture.h"

#include <gtest/gtest.h>

using namespace zudtest;
using soapkx_test::SoapKxTestServer;

namespace {

// Each test's body runs against both stores: the direct one on the file, the SOAP one through
// the real service.
class QueriesTest : public ::testing::TestWithParam<TRequestsAccessMode> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath("Requests.mdb");
        MakeDatabase();
        ResetParams(Dir.path(), DbFile, GetParam());
        if (GetParam() == maSOAPAccess) {
            QString Msg;
            ASSERT_TRUE(Server.start(DbFile, &Msg)) << Msg.toStdString();
            ASSERT_TRUE(SoapKxTestServer::writeRequestsConfig(Dir.path(), Server.baseUrl()));
        }
        Store = TZudRequestStore::Create(GetParam());
        ASSERT_TRUE(Store);
        QString Missing;
        ASSERT_TRUE(Store->Open(ParamZudedavo, Missing)) << Server.logText().toStdString();
        EXPECT_TRUE(Missing.isEmpty());
    }

    virtual void MakeDatabase() { MakeCurrentDatabase(DbFile); }

    // Ids of the listed requests, in order; Ok gets the select's result.
    QList<qint64> List(const QString& Where, bool* Ok = nullptr)
    {
        Rows.close();
        const bool R = Store->SelectSolicitudes(Where, "ORDER BY Request.Id_Request", Rows);
        if (Ok)
            *Ok = R;
        QList<qint64> Ids;
        if (!Rows.active())
            return Ids;
        for (Rows.first(); !Rows.eof(); Rows.next())
            Ids << Rows.asInteger("Id_Request");
        return Ids;
    }
    bool Account(TSMTPAccount& A) { return Store->GetSMTPAccount(1, A); }

    QTemporaryDir Dir;
    QString DbFile;
    SoapKxTestServer Server;
    TRecordingPresenter Presenter;
    std::unique_ptr<TZudRequestStore> Store;
    ado::DataSet Rows;
};

const QString Waiting = "WHERE (Request_Status.Id_Status = 1 or Request_Status.Id_Status = 8) ";

TEST_P(QueriesTest, ListsReportedAndRemindedRequestsOfUsersInTheLanguage)
{
    bool Ok = true;
    EXPECT_EQ(List(Waiting, &Ok), QList<qint64>{});
    EXPECT_EQ(Ok, GetParam() == maSOAPAccess) << "an empty list: false directly, true through the service";

    Db D(DbFile);
    D.User(11, "Ana", "Ventas", "Norte");
    D.User(12, "Luis", "Planta", "Sur");
    D.User(13, "Solo EN", {}, {}, "EN");
    D.Request(30, 12, "Fuga de agua", 8, true, "Baño 2");
    D.Request(10, 11, "Luz fundida");
    D.Request(20, 11, "Ya leída", 2);
    D.Request(40, 13, "Sin usuario en ES");
    D.Request(50, 99, "Usuario que no existe");
    EXPECT_EQ(List(Waiting, &Ok), (QList<qint64>{10, 30}));
    EXPECT_TRUE(Ok);
    Rows.last();
    EXPECT_EQ(Rows.asString("User_Name"), "Luis");
    EXPECT_EQ(Rows.asString("Status_desc"), "RECORDATORIO");
    EXPECT_EQ(Rows.asString("Comments"), QString::fromUtf8("Baño 2"));
    EXPECT_TRUE(Rows.asBoolean("Urgent"));
    EXPECT_EQ(Rows.asInteger("Id_Status"), 8);
    EXPECT_EQ(Rows.asDateTime("Status_dt"), QDateTime(QDate(2026, 12, 24), QTime(9, 30)));
    for (const char* Column : {"Id_Req_Status", "Id_User", "Id_UserStatus", "RepairNotice", "Department", "Group2"})
        EXPECT_GE(Rows.fieldIndex(Column), 0) << Column;

    // the filter rules' condition narrows the list
    EXPECT_EQ(List(" " + Waiting + " AND ((Users.Department like '%plan%') OR (Request.Urgent = 0)) "),
              (QList<qint64>{10, 30}));
    EXPECT_EQ(List(" " + Waiting + " AND ((Users.UserName = 'ana') AND (Request.Urgent = -1)) "), QList<qint64>{});

    // a language without status rows lists nothing
    ParamZudedavo.IdIdiomaSetup = "FR";
    EXPECT_EQ(List(Waiting), QList<qint64>{});
    ParamZudedavo.IdIdiomaSetup = "E'S";
    EXPECT_EQ(List(Waiting), QList<qint64>{}) << "a quote in the language code stays inside its literal";
}

TEST_P(QueriesTest, MailAccountIsCompleteWithServerUserAndPort)
{
    TSMTPAccount A;
    A.Servidor = "untouched";
    EXPECT_FALSE(Account(A));
    EXPECT_EQ(A.Servidor, GetParam() == maDirectAccess ? "untouched" : "") << "no row 1";

    Db D(DbFile);
    D.Smtp("smtp.example.com", 0, "avisos", "pw");
    EXPECT_FALSE(Account(A)) << "port 0";
    EXPECT_EQ(A.Servidor, "smtp.example.com");
    D.Smtp("smtp.example.com", 587, "", "pw");
    EXPECT_FALSE(Account(A)) << "no user";
    D.Smtp("smtp.example.com", 587, "avisos", "pw", 2, 1, "/etc/ca.pem");
    EXPECT_TRUE(Account(A));
    EXPECT_EQ(A.Usuario, "avisos");
    EXPECT_EQ(A.Pwd, "pw");
    EXPECT_EQ(A.Puerto, 587);
    EXPECT_EQ(A.TLS_Type, 2);
    EXPECT_EQ(A.AutType, 1);
    EXPECT_EQ(A.SSL_RootFile, "/etc/ca.pem");
    EXPECT_TRUE(A.SSL_VerMode1);
    EXPECT_FALSE(A.SSL_VerMode2);
    EXPECT_EQ(A.SSL_CertFile, "") << "a null column reads as empty";
}

// A database as the tool creates it, before the packages of later versions ran.
class SchemaTest : public QueriesTest {
protected:
    void MakeDatabase() override
    {
        QString Msg;
        ASSERT_TRUE(CreateRequestsDatabase(DbFile, "clave", Msg)) << Msg.toStdString();
    }
};

TEST_P(SchemaTest, TheUpdateOnOpenBringsTheDatabaseUpToDate)
{
    QString Msg;
    EXPECT_TRUE(Store->UpdateSchema(Msg)) << Msg.toStdString() << Server.logText().toStdString();
    EXPECT_TRUE(Store->UpdateSchema(Msg)) << "a second update finds nothing to do";
    Db D(DbFile);
    D.User(11, "Ana");
    D.Request(10, 11, "Luz fundida");
    EXPECT_EQ(List(Waiting), QList<qint64>{10}) << "the updated database answers the poll's query";
}

// The direct store tells a missing file (a message to show) from one that fails to open.
TEST(RequestStoreTest, OnlyAMissingFileGivesAMessage)
{
    QTemporaryDir Dir;
    ResetParams(Dir.path(), Dir.filePath("Requests.mdb"), maDirectAccess);
    QString Missing;
    EXPECT_FALSE(TZudRequestStore::Create(maDirectAccess)->Open(ParamZudedavo, Missing));
    EXPECT_EQ(Missing, "No existe la base de datos:  " + Dir.filePath("Requests.mdb"));

    // a file that is no database: its error goes to the caller, no message of its own
    WriteFile(Dir.filePath("Requests.mdb"), "no es una base de datos");
    Missing.clear();
    EXPECT_ANY_THROW(TZudRequestStore::Create(maDirectAccess)->Open(ParamZudedavo, Missing));
    EXPECT_TRUE(Missing.isEmpty());

    EXPECT_FALSE(TZudRequestStore::Create(maNone)) << "no store without an access mode";
}

INSTANTIATE_TEST_SUITE_P(Modes, QueriesTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& info) { return std::string(info.param == maDirectAccess ? "Direct" : "Soap"); });

INSTANTIATE_TEST_SUITE_P(Modes, SchemaTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& info) { return std::string(info.param == maDirectAccess ? "Direct" : "Soap"); });

}  // namespace
