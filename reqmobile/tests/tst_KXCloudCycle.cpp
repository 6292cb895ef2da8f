// The download cycle against a real MariaDB in direct mode, without a window: what a row
// becomes locally, when a cloud row goes, and what the alert says.
#include "ReqmobileFixture.h"

#include "TKXCloudCycle.h"
#include "TReqmobileStore.h"

#include <memory>

namespace {

using reqmobile_test::CloudFixture;

class CycleTest : public CloudFixture {
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        if (HasFatalFailure())
            return;
        Store = TReqmobileStore::Create(ParamMovil.RequestsAccessMode);
        ASSERT_TRUE(Store);
        QString Missing;
        ASSERT_TRUE(Store->Open(ParamMovil, ParamMovil.ArchivoSol, Missing)) << Missing.toStdString();
        Engine = std::make_unique<TKXCloudCycle>(Config());
        Engine->SetStore(Store.get());
        Engine->LimpiaAvisos = [this] { Alerts.clear(); };
        Engine->Avisa = [this](const QStringList& Lines) { Alerts << Lines.join(""); };
    }
    void Cycle() { Engine->Descarga(); }
    // The first half of a cycle: connected, the account's rows open.
    void AbreFilas()
    {
        QString Msg;
        ASSERT_TRUE(Engine->ConectaNube(Msg));
        ASSERT_TRUE(Engine->AbreSolicitudesNube(QStringLiteral("SELECT * FROM Hist_%1 ORDER BY Id_Solicitud ASC ").arg(Account)));
    }
    QString AlertText() const { return Alerts.isEmpty() ? QString() : Alerts.last(); }

    std::unique_ptr<TReqmobileStore> Store;
    std::unique_ptr<TKXCloudCycle> Engine;
    QStringList Alerts;  // the messages the alert window holds
};

TEST_F(CycleTest, StoresEachRowWithItsFirstStatusAndRemovesItFromTheCloud)
{
    const QByteArray Photo(70000, '\x5a');
    const QString Long = "  " + QString(300, u'd') + "  ";
    AddCloudRow(5000000001LL, "  Fuga de agua ñ  ", "1", "  Ana Pérez  ", "Comentario 𝄞\r\nsegunda línea", Photo);
    AddCloudRow(2, Long, "2", QString(80, u's'), "", QByteArray(""));
    AddCloudRow(3, "Sin urgencia", "NULL", "Luis", "", QByteArray());
    AddCloudRow(4, "   ", "1");  // only blanks: skipped, stays in the cloud

    Cycle();
    EXPECT_FALSE(Engine->cdsReqNube.active());

    EXPECT_EQ(CloudIds(), QStringList{"4"});
    const ado::ResultSet R = Local(
        "SELECT r.Id_Request, r.Description, r.Urgent, r.Id_User, r.RepairNotice, r.EsMovilizer, r.Foto1, "
        "s.Id_Req_Status, s.Id_Status, s.Comments, s.Id_UserStatus, s.UserNameKX, s.StatusType, s.Status_dt "
        "FROM Request r JOIN Request_Status s ON s.Id_Req_Status = r.Id_Req_Status AND s.Id_Request = r.Id_Request "
        "ORDER BY r.Id_Request");
    ASSERT_EQ(R.rows.size(), 3);
    // in ascending cloud id order: 2, 3, then the 64-bit one
    EXPECT_EQ(R.rows[0][1].toString(), QString(255, u'd'));
    EXPECT_EQ(R.rows[0][11].toString(), QString(60, u's'));
    EXPECT_FALSE(R.rows[0][2].toBool());  // Urgente 2
    EXPECT_TRUE(R.rows[0][6].isNull());   // an empty photo is stored as null
    EXPECT_EQ(R.rows[1][1].toString(), "Sin urgencia");
    EXPECT_FALSE(R.rows[1][2].toBool());  // Urgente null
    EXPECT_EQ(R.rows[2][1].toString(), QStringLiteral("Fuga de agua ñ"));
    EXPECT_TRUE(R.rows[2][2].toBool());
    EXPECT_EQ(R.rows[2][6].toByteArray(), Photo);
    EXPECT_EQ(R.rows[2][9].toString(), QStringLiteral("Comentario 𝄞\r\nsegunda línea"));
    EXPECT_EQ(R.rows[2][11].toString(), QStringLiteral("Ana Pérez"));
    for (const ado::Row& Row : R.rows) {
        EXPECT_EQ(Row[3].toInt(), -1);
        EXPECT_FALSE(Row[4].toBool());
        EXPECT_TRUE(Row[5].toBool());
        EXPECT_EQ(Row[8].toInt(), 1);
        EXPECT_EQ(Row[10].toInt(), -1);
        EXPECT_EQ(Row[12].toInt(), 1);
        EXPECT_LE(qAbs(Row[13].toDateTime().secsTo(QDateTime::currentDateTime())), 60);
    }
    EXPECT_EQ(LocalCount("Request_Status"), 3);

    EXPECT_EQ(Alerts.size(), 1);
    EXPECT_TRUE(AlertText().contains("> 3</FONT></B> solicitudes nuevas de KXmobile fueron agregadas"));
    EXPECT_TRUE(AlertText().startsWith("<b>KX - Solicitudes de la nube</b><hr><br>"));

    // one more: the singular text, and the alert holds the latest cycle's message alone
    AddCloudRow(9, "Otra");
    Cycle();
    ASSERT_EQ(Alerts.size(), 1);
    EXPECT_TRUE(AlertText().contains("> 1</FONT></B> solicitud nueva de KXmobile fue agregada"));
    // an empty cycle leaves the previous message in place
    Cloud(QStringLiteral("DELETE FROM Hist_%1").arg(Account));
    Cycle();
    EXPECT_EQ(Alerts.size(), 1);
    EXPECT_EQ(LocalCount(), 4);
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());
}

TEST_F(CycleTest, TextsAreCutAtAWholeCharacterAndNullArrivesEmpty)
{
    const QString Emoji = QStringLiteral("😀");
    AddCloudRow(1, QString(254, u'a') + Emoji + "b", "0", QString(59, u's') + Emoji, Emoji);
    Cloud(QStringLiteral("INSERT INTO Hist_%1 (Id_Solicitud, Descripcion, Urgente, Solicitante, Comentarios) "
                         "VALUES (2, 'nulos', 0, NULL, NULL)").arg(Account));
    Cycle();
    EXPECT_TRUE(CloudIds().isEmpty());
    const ado::ResultSet R = Local("SELECT r.Description, s.UserNameKX, s.Comments FROM Request r "
                                   "JOIN Request_Status s ON s.Id_Req_Status = r.Id_Req_Status ORDER BY r.Id_Request");
    ASSERT_EQ(R.rows.size(), 2);
    // a character is never split: one that does not fit goes whole
    EXPECT_EQ(R.rows[0][0].toString(), QString(254, u'a'));
    EXPECT_EQ(R.rows[0][1].toString(), QString(59, u's'));
    EXPECT_EQ(R.rows[0][2].toString(), Emoji);
    // a missing requester or comment is stored empty, as the service stores it
    for (int Col : {1, 2}) {
        EXPECT_FALSE(R.rows[1][Col].isNull()) << Col;
        EXPECT_EQ(R.rows[1][Col].toString(), "") << Col;
    }
}

// A NUL inside a text is part of it: each of the three texts is stored whole, and only then
// does its row leave the cloud.
TEST_F(CycleTest, ATextWithANulIsStoredWhole)
{
    const QString Nul = QStringLiteral("antes") + QChar(0) + QStringLiteral("después");
    AddCloudRow(1, Nul, "0", "Ana", "c");
    AddCloudRow(2, "dos", "0", Nul, "c");
    AddCloudRow(3, "tres", "0", "Ana", Nul + QChar(0));
    Cycle();
    EXPECT_TRUE(CloudIds().isEmpty());
    const ado::ResultSet R = Local("SELECT r.Description, s.UserNameKX, s.Comments FROM Request r "
                                   "JOIN Request_Status s ON s.Id_Req_Status = r.Id_Req_Status ORDER BY r.Id_Request");
    ASSERT_EQ(R.rows.size(), 3);
    EXPECT_EQ(R.rows[0][0].toString(), Nul);
    EXPECT_EQ(R.rows[1][1].toString(), Nul);
    EXPECT_EQ(R.rows[2][2].toString(), Nul + QChar(0));
    EXPECT_TRUE(AlertText().contains("> 3</FONT></B>"));
}

TEST_F(CycleTest, ARowThatFailsToStoreStaysInTheCloudAndTheOthersCount)
{
    AddCloudRow(1, "uno");
    AddCloudRow(2, "falla");
    AddCloudRow(3, "tres");
    ado::Connection Cn(ado::jetConnectionString(DbFile));
    Cn.open();
    Cn.execute("CREATE TRIGGER NoFalla BEFORE INSERT ON Request_Status WHEN NEW.Id_Request IN "
               "(SELECT Id_Request FROM Request WHERE Description = 'falla') BEGIN SELECT RAISE(ABORT, 'no'); END");
    Cycle();
    EXPECT_EQ(CloudIds(), QStringList{"2"});
    EXPECT_EQ(LocalCount(), 2);  // the failed row's request was rolled back with its status row
    EXPECT_EQ(LocalCount("Request_Status"), 2);
    EXPECT_TRUE(AlertText().contains("> 2</FONT></B> solicitudes nuevas"));

    Cn.execute("DROP TRIGGER NoFalla");
    Cycle();
    EXPECT_TRUE(CloudIds().isEmpty());
    EXPECT_EQ(LocalCount(), 3);
}

TEST_F(CycleTest, ARowRemovedFromTheCloudMeanwhileLeavesNothingBehind)
{
    AddCloudRow(1, "uno");
    AddCloudRow(2, "dos");
    ASSERT_NO_FATAL_FAILURE(AbreFilas());
    Cloud(QStringLiteral("DELETE FROM Hist_%1 WHERE Id_Solicitud = 1").arg(Account));  // somebody else took it
    EXPECT_TRUE(Engine->ProcesaSolicitudes());
    EXPECT_EQ(Engine->TotNuevos(), 1);
    const ado::ResultSet R = Local("SELECT Description FROM Request");
    ASSERT_EQ(R.rows.size(), 1);
    EXPECT_EQ(R.rows[0][0].toString(), "dos");
    EXPECT_EQ(LocalCount("Request_Status"), 1);
}

TEST_F(CycleTest, ACycleCalledWhileOneRunsLeavesItsRowsOpen)
{
    AddCloudRow(1, "uno");
    AddCloudRow(2, "dos");
    ASSERT_NO_FATAL_FAILURE(AbreFilas());
    Cycle();
    ASSERT_TRUE(Engine->cdsReqNube.active());
    EXPECT_TRUE(Engine->ProcesaSolicitudes());
    EXPECT_EQ(LocalCount(), 2);
    EXPECT_TRUE(CloudIds().isEmpty());
}

TEST_F(CycleTest, NewIdsFollowTheLargestPresentEvenFromOtherWriters)
{
    ado::Connection Cn(ado::jetConnectionString(DbFile));
    Cn.open();
    Cn.execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User) VALUES (41, 'otro', 70, 1)");
    Cn.execute("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt) VALUES (70, 41, 1, :d)",
               {QDateTime::currentDateTime()});
    AddCloudRow(1, "uno");
    Cycle();
    const ado::ResultSet R = Local("SELECT Id_Request, Id_Req_Status FROM Request WHERE Description = 'uno'");
    ASSERT_EQ(R.rows.size(), 1);
    EXPECT_EQ(R.rows[0][0].toInt(), 42);
    EXPECT_EQ(R.rows[0][1].toInt(), 71);
}

TEST_F(CycleTest, AnUnreachableCloudEndsTheCycleSilentlyAndTheNextOneRetries)
{
    AddCloudRow(1, "uno");
    Cloud(QStringLiteral("ALTER USER %1@'127.0.0.1' ACCOUNT LOCK").arg(kxtest::sqlLiteral(Login.user)));
    const qint64 Log = LogSize();
    Cycle();
    EXPECT_EQ(LocalCount(), 0);
    // not shown, but the cause is in the log for an administrator
    const QString Logged = LogSince(Log);
    EXPECT_TRUE(Logged.contains("  Clase de Error: EOleException\r\nMensaje de Error: ")) << Logged.toStdString();
    EXPECT_TRUE(Logged.contains("locked")) << Logged.toStdString();
    EXPECT_FALSE(Logged.contains(Login.password));
    Cloud(QStringLiteral("ALTER USER %1@'127.0.0.1' ACCOUNT UNLOCK").arg(kxtest::sqlLiteral(Login.user)));
    Cycle();
    EXPECT_EQ(LocalCount(), 1);

    // a session that the cloud dropped between two cycles is opened anew
    QString Ids;
    Cloud(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = %1").arg(kxtest::sqlLiteral(Login.user)),
          &Ids);
    ASSERT_FALSE(Ids.trimmed().isEmpty());
    for (const QString& Id : Ids.split(u'\n', Qt::SkipEmptyParts))
        Server().sql({}, "KILL CONNECTION " + Id.trimmed());
    AddCloudRow(2, "dos");
    Cycle();
    EXPECT_EQ(LocalCount(), 2);
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());
}

TEST_F(CycleTest, AFailingRowQueryRaisesAndLeavesTheRowsClosed)
{
    AddCloudRow(1, "uno");
    Cloud(QStringLiteral("DROP TABLE Hist_%1").arg(Account));
    EXPECT_ANY_THROW(Cycle());
    EXPECT_FALSE(Engine->cdsReqNube.active());
    EXPECT_EQ(LocalCount(), 0);
    EXPECT_TRUE(Alerts.isEmpty());
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());
}

}  // namespace
