// TDataBusinessSOAP against the stand-in service (build/bin/soapKX) on 127.0.0.1.
#include "RecordingPresenter.h"
#include "ServedDatabaseTest.h"
#include "SoapKxTestServer.h"
#include "modDataBusinessSOAP.h"
#include "ProfileFile.h"

#include "Ado.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

using soapkx_test::SoapKxTestServer;

namespace {

class SoapClientServiceTest : public soapkx_test::ServedDatabaseTest {
protected:
    void SetUp() override
    {
        ServedDatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(SoapKxTestServer::writeRequestsConfig(dir.path(), server.baseUrl()));
        Access = std::make_unique<TDataBusinessSOAP>(TSOAPProgram::Requsers, nullptr, dir.path());
    }
    void TearDown() override { SetSOAPProgressHandlers({}, {}); }


    void ConnectAndUpdate()
    {
        ASSERT_TRUE(Access->Initialize()) << qPrintable(server.logText());
        ASSERT_TRUE(Access->UpdateDB_Structure()) << qPrintable(server.logText());
    }
    void AddRows()
    {
        auto Cn = connect();
        for (const char* Sql : {
                 "INSERT INTO Users (Id_User, UserName, Id_Language, Administrator) VALUES (11, 'Ana', 'ES', -1)",
                 "INSERT INTO Users (Id_User, UserName, Id_Language, Administrator) VALUES (11, 'Ana', 'EN', -1)",
                 "INSERT INTO Users (Id_User, UserName, Id_Language, Administrator) VALUES (12, 'Luis', 'ES', 0)",
                 "INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (1, 11, 'z@x.es')",
                 "INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (2, 11, 'a@x.es')",
                 "INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (3, 12, 'c@x.es')",
                 "INSERT INTO HistMovil (Id_HistMovil, Id_User, Name) VALUES (1, 12, 'Luis')",
                 "INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User) VALUES (1, 'Fuga', 1, 11)",
             })
            Cn->execute(QString::fromUtf8(Sql));
    }
    ado::ClientDataSet& DataSet(const char* Provider)
    {
        Cds.setRemoteServer(&Access->SOAPDataConnection);
        Cds.setProviderName(Provider);
        return Cds;
    }
    QStringList Column(const char* Name)
    {
        QStringList Out;
        for (Cds.first(); !Cds.eof(); Cds.next())
            Out << Cds.asString(Name);
        return Out;
    }

    TRecordingPresenter Presenter;
    std::unique_ptr<TDataBusinessSOAP> Access;
    ado::ClientDataSet Cds;
};

class SoapClientOtherCase : public SoapClientServiceTest {
    QStringList extraArguments() const override
    {
        return {"--service-guid", SoapKxTestServer::defaultServiceGuid().toLower()};
    }
};

}  // namespace

TEST_F(SoapClientServiceTest, ConnectsThroughTheWsdlAndChecksTheIdentity)
{
    EXPECT_TRUE(Access->Connect());
    EXPECT_EQ(Access->SOAPDataConnection.URL(), server.soapUrl());
    EXPECT_EQ(Access->CustomURL(), server.baseUrl());
    EXPECT_TRUE(Access->Initialize());
    EXPECT_EQ(Presenter.Count(), 0);
}

TEST_F(SoapClientOtherCase, AnIdentityInAnotherLetterCaseIsRefused)
{
    EXPECT_FALSE(Access->Connect());
    EXPECT_EQ(Access->SOAPDataConnection.URL(), "");
    EXPECT_FALSE(Access->Initialize());
    ASSERT_EQ(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Content, "Ocurrió un error al intentar conectar con el servicio web.");
}

TEST_F(SoapClientServiceTest, AMissingWsdlMakesConnectFalse)
{
    kx::ProfileFile Ini(dir.filePath("Requests.cfg"));
    Ini.writeString("SOAPINTERFACE", "WSDLADDR", server.baseUrl() + "/soapKX.exe/wsdl/Nothing");
    EXPECT_FALSE(Access->Connect());
}

TEST_F(SoapClientServiceTest, EveryConnectReadsTheConfigurationAgain)
{
    ASSERT_TRUE(Access->Connect());
    kx::ProfileFile Ini(dir.filePath("Requests.cfg"));
    const QString Guid = Ini.readString("GENERAL", "ServiceGUID");
    Ini.writeString("GENERAL", "ServiceGUID", "00000000-0000-0000-0000-000000000000");
    Ini.writeString("SOAPSERVER", "SOAPURL", server.baseUrl() + "/elsewhere");
    EXPECT_FALSE(Access->Connect());
    EXPECT_EQ(Access->SOAPDataConnection.URL(), server.soapUrl());  // left as it was
    Ini.writeString("GENERAL", "ServiceGUID", Guid);
    EXPECT_TRUE(Access->Connect());
    EXPECT_EQ(Access->SOAPDataConnection.URL(), server.baseUrl() + "/elsewhere");
}

TEST_F(SoapClientServiceTest, TheThreeSelectsReadThroughTheirProviders)
{
    ConnectAndUpdate();
    AddRows();
    QStringList Shown;
    SetSOAPProgressHandlers([&](const QString& T) { Shown << T; }, [&] { Shown << "hide"; });

    ASSERT_TRUE(Access->SelectUsers(DataSet("dspKXUsers"), "Where Id_Language = 'ES' AND Id_User > 10 ", " ORDER BY UserName "));
    EXPECT_EQ(Column("UserName"), (QStringList{"Ana", "Luis"}));
    EXPECT_EQ(Shown, (QStringList{"Listando los usuarios...", "hide"}));
    EXPECT_FALSE(Access->SOAPDataConnection.Connected());  // closed after each select; rows stay

    ASSERT_TRUE(Access->SelectHistEmail(DataSet("dspKXHistEmail"), " WHERE Id_User = 11 ", " ORDER BY Email "));
    EXPECT_EQ(Column("Email"), (QStringList{"a@x.es", "z@x.es"}));

    ASSERT_TRUE(Access->SelectRequest(DataSet("dspKXRequest"), " WHERE Id_User = 12 ", ""));
    EXPECT_TRUE(Cds.active());
    EXPECT_TRUE(Cds.isEmpty());  // success says only that it opened

    // a command text the provider refuses leaves the dataset closed and empty
    EXPECT_FALSE(Access->SelectUsers(DataSet("dspKXUsers"), " WHERE 1=1; DELETE FROM Users", ""));
    EXPECT_FALSE(Cds.active());
    EXPECT_EQ(Cds.recordCount(), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User > 10"), 3);
}

TEST_F(SoapClientServiceTest, DeletesGoToTheServiceUnchanged)
{
    ConnectAndUpdate();
    AddRows();
    EXPECT_TRUE(Access->DeleteHistEmail(" WHERE Id_HistEmail = 1"));
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail WHERE Id_User = 11"), 1);
    EXPECT_TRUE(Access->DeleteHistEmail(" WHERE Id_User = 11"));
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail"), 1);

    EXPECT_TRUE(Access->DeleteUser(12));
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 12"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM HistMovil"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User > 10"), 2);
}

TEST_F(SoapClientServiceTest, AppliedUserChangesReportTheFailingRow)
{
    ConnectAndUpdate();
    AddRows();
    ado::ClientDataSet& Users = DataSet("dspKXUsers");
    ASSERT_TRUE(Access->SelectUsers(Users, " WHERE Id_User = 12 ", ""));
    ASSERT_EQ(Users.recordCount(), 1);
    Users.edit();
    Users.setValue("Password", QString("nueva"));
    Users.post();
    Users.append();  // the key (11, ES) exists already
    Users.setValue("Id_User", 11);
    Users.setValue("Id_Language", QString("ES"));
    Users.setValue("UserName", QString("Otra"));
    Users.post();
    Users.append();
    Users.setValue("Id_User", 13);
    Users.setValue("Id_Language", QString("ES"));
    Users.setValue("UserName", QString("Eva Núñez"));
    Users.post();

    QVector<ado::UpdateError> Reconciled;
    Users.setReconcileHandler([&](const ado::UpdateError& E) { Reconciled << E; });
    EXPECT_EQ(Users.applyUpdates(-1), 1);
    ASSERT_EQ(Reconciled.size(), 1);
    EXPECT_EQ(Reconciled[0].row.kind, ado::ChangeKind::Insert);
    EXPECT_FALSE(Reconciled[0].message.isEmpty());
    EXPECT_EQ(Users.changeCount(), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 12 AND Password = 'nueva'"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 13 AND UserName = 'Eva Núñez'"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE UserName = 'Otra'"), 0);
}

TEST_F(SoapClientServiceTest, NuevaSolStoresThePhotoExactlyOrNone)
{
    SetSOAPProgressHandlers([](const QString&) { FAIL() << "Reqmobile shows no progress"; }, [] {});
    TDataBusinessSOAP Mobile(TSOAPProgram::Reqmobile, nullptr, dir.path());
    ASSERT_TRUE(Mobile.Initialize());
    ASSERT_TRUE(Mobile.UpdateDB_Structure());

    QByteArray Photo("\xff\xd8\xff\xe0", 4);
    for (int i = 0; i < 70000; ++i)
        Photo.append(char(i * 7));
    Photo.append("\r\n--boundary--\r\n\0", 17);
    QBuffer Stream(&Photo);
    ASSERT_TRUE(Stream.open(QIODevice::ReadOnly));
    Stream.seek(Photo.size());  // at its end: sent whole all the same
    const QDateTime When(QDate(2024, 3, 5), QTime(14, 7, 9));
    ASSERT_TRUE(Mobile.Nueva_SOL(-1, "  Fuga de agua \t", "Ana Pérez", "Comentario ñ", true, false, true, When, &Stream));
    QBuffer Empty;
    ASSERT_TRUE(Mobile.Nueva_SOL(-1, "Sin foto", "Luis", "", false, false, true, When, &Empty));
    ASSERT_TRUE(Mobile.Nueva_SOL(-1, "Sin flujo", "Luis", "", false, false, true, When, nullptr));
    // A description wider than its column is refused, not stored.
    EXPECT_FALSE(Mobile.Nueva_SOL(-1, QString(256, u'x'), "Luis", "", false, false, true, When, nullptr));
    // A NUL in any text is refused before the call: gSOAP would send the text cut at it.
    const QString Nul = QStringLiteral("antes") + QChar(0) + QStringLiteral("después");
    for (const QStringList& Texts : {QStringList{Nul, "Luis", ""}, QStringList{"d", Nul, ""}, QStringList{"d", "Luis", Nul}}) {
        try {
            Mobile.Nueva_SOL(-1, Texts[0], Texts[1], Texts[2], false, false, true, When, nullptr);
            ADD_FAILURE() << "a text with a NUL was sent";
        } catch (const ado::Error& E) {
            EXPECT_EQ(E.className(), "ESOAPHTTPException");
            EXPECT_TRUE(E.message().contains("NUL")) << E.message().toStdString();
        }
    }
    EXPECT_FALSE(Mobile.SOAPDataConnection.Connected());

    const ado::ResultSet Rows = connect()->query(
        "SELECT Request.Description, Request.Foto1, Request.Urgent, Request_Status.UserNameKX, "
        "Request_Status.Comments, Request_Status.Status_dt, Request_Status.Id_Status FROM Request INNER JOIN "
        "Request_Status ON Request.Id_Req_Status = Request_Status.Id_Req_Status ORDER BY Request.Id_Request");
    ASSERT_EQ(Rows.rows.size(), 3);
    EXPECT_EQ(Rows.rows[0][0].toString(), "Fuga de agua");
    EXPECT_EQ(Rows.rows[0][1].toByteArray(), Photo);
    EXPECT_TRUE(Rows.rows[0][2].toBool());
    EXPECT_EQ(Rows.rows[0][3].toString(), "Ana Pérez");
    EXPECT_EQ(Rows.rows[0][4].toString(), "Comentario ñ");
    EXPECT_EQ(Rows.rows[0][5].toDateTime(), When);
    EXPECT_EQ(Rows.rows[0][6].toInt(), 1);
    EXPECT_TRUE(Rows.rows[1][1].isNull());
    EXPECT_TRUE(Rows.rows[2][1].isNull());
}

TEST_F(SoapClientServiceTest, RequsersShowsItsStepsAndWaitsOnUnInitialize)
{
    QStringList Shown;
    SetSOAPProgressHandlers([&](const QString& T) { Shown << T; }, [&] { Shown << "hide"; });
    ConnectAndUpdate();
    Access->UnInitialize(true);
    Access->UnInitialize(false);
    EXPECT_EQ(Shown, (QStringList{"Inicializando interfaz...", "hide", "Actualizando la base de datos de Solicitudes...",
                                  "hide", "Desinicializando la interfaz...", "hide", "hide"}));
}
