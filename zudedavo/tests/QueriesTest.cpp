// The request list and the mail account, read directly and through the stand-in service.
#include "RecordingPresenter.h"
#include "SoapKxTestServer.h"
#include "ZudDataBusinessSOAP.h"
#include "ZudDataBusinessSolicitudes.h"
#include "ZudFixture.h"

#include <gtest/gtest.h>

using namespace zudtest;
using soapkx_test::SoapKxTestServer;

namespace {

class QueriesTest : public ::testing::TestWithParam<TRequestsAccessMode> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath("Requests.mdb");
        MakeCurrentDatabase(DbFile);
        ResetParams(Dir.path(), DbFile, GetParam());
        if (GetParam() == maDirectAccess) {
            Direct = std::make_unique<zudedavo::TDataBusinessSolicitudes>();
            ASSERT_TRUE(Direct->InicializaCN(JetProvider, DbFile));
        } else {
            QString Msg;
            ASSERT_TRUE(Server.start(DbFile, &Msg)) << Msg.toStdString();
            ASSERT_TRUE(SoapKxTestServer::writeRequestsConfig(Dir.path(), Server.baseUrl()));
            Soap = std::make_unique<zudedavo::TDataBusinessSOAP>(nullptr, Dir.path());
            ASSERT_TRUE(Soap->Initialize()) << Server.logText().toStdString();
        }
    }

    // Ids of the listed requests, in order; Ok gets the select's result.
    QList<qint64> List(const QString& Where, bool* Ok = nullptr, ado::DataSet** Rows = nullptr)
    {
        const QString Order = "ORDER BY Request.Id_Request";
        bool R;
        ado::DataSet* Ds;
        if (Direct) {
            R = Direct->SelectSolicitudes(DsDirect, Where, Order);
            Ds = &DsDirect;
        } else {
            cds.setRemoteServer(&Soap->SOAPDataConnection);
            cds.setProviderName("dspViewSolicitudes");
            R = Soap->SelectSolicitudes(cds, Where, Order);
            Ds = &cds;
        }
        if (Ok)
            *Ok = R;
        if (Rows)
            *Rows = Ds;
        QList<qint64> Ids;
        if (!Ds->active())
            return Ids;
        for (Ds->first(); !Ds->eof(); Ds->next())
            Ids << Ds->asInteger("Id_Request");
        return Ids;
    }
    bool Account(TSMTPAccount& A) { return Direct ? Direct->GetSMTPAccount(1, A) : Soap->GetSMTPAccount(1, A); }

    QTemporaryDir Dir;
    QString DbFile;
    SoapKxTestServer Server;
    TRecordingPresenter Presenter;
    std::unique_ptr<zudedavo::TDataBusinessSolicitudes> Direct;
    std::unique_ptr<zudedavo::TDataBusinessSOAP> Soap;
    ado::DataSet DsDirect;
    ado::ClientDataSet cds;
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
    ado::DataSet* Rows = nullptr;
    EXPECT_EQ(List(Waiting, &Ok, &Rows), (QList<qint64>{10, 30}));
    EXPECT_TRUE(Ok);
    Rows->last();
    EXPECT_EQ(Rows->asString("User_Name"), "Luis");
    EXPECT_EQ(Rows->asString("Status_desc"), "RECORDATORIO");
    EXPECT_EQ(Rows->asString("Comments"), QString::fromUtf8("Baño 2"));
    EXPECT_TRUE(Rows->asBoolean("Urgent"));
    EXPECT_EQ(Rows->asInteger("Id_Status"), 8);
    EXPECT_EQ(Rows->asDateTime("Status_dt"), QDateTime(QDate(2026, 12, 24), QTime(9, 30)));
    for (const char* Column : {"Id_Req_Status", "Id_User", "Id_UserStatus", "RepairNotice", "Department", "Group2"})
        EXPECT_GE(Rows->fieldIndex(Column), 0) << Column;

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

INSTANTIATE_TEST_SUITE_P(Modes, QueriesTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& info) { return std::string(info.param == maDirectAccess ? "Direct" : "Soap"); });

}  // namespace
