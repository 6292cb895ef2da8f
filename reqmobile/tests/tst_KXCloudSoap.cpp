// SOAP mode: the stand-in service stores each row, and the cloud row goes once it did.
#include "ReqmobileFixture.h"

#include "SoapKxTestServer.h"
#include "TAdvAlertWindow.h"
#include "modKXCloud_Main.h"

#include <QTimer>

#include <memory>

namespace {

using reqmobile_test::CloudFixture;

class SoapTest : public CloudFixture {
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        if (HasFatalFailure())
            return;
        QString Error;
        ASSERT_TRUE(Service.start(DbFile, &Error)) << Error.toStdString();
        ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(Folder, Service.baseUrl()));
        LoadParams();
        ASSERT_EQ(ParamMovil.RequestsAccessMode, maSOAPAccess);
    }
    soapkx_test::SoapKxTestServer Service;
};

TEST_F(SoapTest, StoredRowsLeaveTheCloudAndComeOnlyOnce)
{
    const QByteArray Photo(5000, '\x11');
    AddCloudRow(1, "  uno  ", "1", "Ana", "comentario ñ", Photo);
    AddCloudRow(6000000000LL, "dos", "0", "Luis", "", QByteArray());
    AddCloudRow(3, "  ");
    Cloud(QStringLiteral("INSERT INTO Hist_%1 (Id_Solicitud, Descripcion, Urgente, Solicitante, Comentarios) "
                         "VALUES (7000000000, 'nulos', 0, NULL, NULL)").arg(Account));
    TfrmKXCloud W(Config());
    ASSERT_TRUE(W.FormCreate()) << (Presenter.Count() ? Presenter.Last().Content.toStdString() : "");
    QMetaObject::invokeMethod(W.tmrDescarga, "timeout");
    EXPECT_EQ(CloudIds(), QStringList{"3"});
    const ado::ResultSet R = Local("SELECT r.Description, r.Urgent, r.Foto1, r.EsMovilizer, s.UserNameKX, s.Comments "
                                   "FROM Request r JOIN Request_Status s ON s.Id_Req_Status = r.Id_Req_Status "
                                   "ORDER BY r.Id_Request");
    ASSERT_EQ(R.rows.size(), 3);
    EXPECT_EQ(R.rows[0][0].toString(), "uno");
    EXPECT_TRUE(R.rows[0][1].toBool());
    EXPECT_EQ(R.rows[0][2].toByteArray(), Photo);
    EXPECT_TRUE(R.rows[0][3].toBool());
    EXPECT_EQ(R.rows[0][4].toString(), "Ana");
    EXPECT_EQ(R.rows[0][5].toString(), QStringLiteral("comentario ñ"));
    EXPECT_EQ(R.rows[1][0].toString(), "dos");
    EXPECT_TRUE(R.rows[1][2].isNull());
    // NULL texts arrive empty, as in direct mode
    EXPECT_EQ(R.rows[2][0].toString(), "nulos");
    for (int Col : {4, 5}) {
        EXPECT_FALSE(R.rows[2][Col].isNull()) << Col;
        EXPECT_EQ(R.rows[2][Col].toString(), "") << Col;
    }
    EXPECT_TRUE(W.Avisos()->Message(0).Text.join("").contains("> 3</FONT></B> solicitudes nuevas"));

    QMetaObject::invokeMethod(W.tmrDescarga, "timeout");  // the next cycle stores nothing again
    EXPECT_EQ(LocalCount(), 3);
}

// The service's XML cannot carry a NUL: a row with one in any of its texts stays in the cloud
// and is logged each cycle, never stored cut; the rows after it go on.
TEST_F(SoapTest, ARowWithANulStaysInTheCloudAndIsLogged)
{
    const QString Nul = QStringLiteral("antes") + QChar(0) + QStringLiteral("después");
    AddCloudRow(1, Nul, "0", "Ana", "c");
    AddCloudRow(2, "dos", "0", Nul, "c");
    AddCloudRow(3, "tres", "0", "Ana", Nul);
    AddCloudRow(4, "cuatro", "0", "Ana", "c");
    TfrmKXCloud W(Config());
    ASSERT_TRUE(W.FormCreate()) << (Presenter.Count() ? Presenter.Last().Content.toStdString() : "");
    for (int Cycle = 1; Cycle <= 2; ++Cycle) {
        const qint64 Offset = LogSize();
        QMetaObject::invokeMethod(W.tmrDescarga, "timeout");
        EXPECT_EQ(CloudIds(), (QStringList{"1", "2", "3"})) << Cycle;
        EXPECT_EQ(LocalCount(), 1) << Cycle;
        const QString Logged = LogSince(Offset);
        EXPECT_EQ(Logged.count("ESOAPHTTPException"), 3) << Logged.toStdString();
        EXPECT_EQ(Logged.count("NUL"), 3) << Logged.toStdString();
    }
    EXPECT_EQ(Local("SELECT Description FROM Request").rows[0][0].toString(), "cuatro");
    EXPECT_TRUE(W.tmrDescarga->isActive());  // the program runs on
}

TEST_F(SoapTest, AServiceThatFailsMidwayLeavesTheRestInTheCloud)
{
    AddCloudRow(1, "uno");
    AddCloudRow(2, "dos");
    TfrmKXCloud W(Config());
    ASSERT_TRUE(W.FormCreate());
    Service.stop();
    const qint64 Log = LogSize();
    QMetaObject::invokeMethod(W.tmrDescarga, "timeout");
    EXPECT_TRUE(LogSince(Log).contains("  Clase de Error: ")) << LogSince(Log).toStdString();
    EXPECT_EQ(CloudIds(), (QStringList{"1", "2"}));
    EXPECT_TRUE(W.tmrDescarga->isActive());
    EXPECT_TRUE(W.PermiteDescargar());
    EXPECT_EQ(W.Avisos()->MessageCount(), 0);
    EXPECT_TRUE(Presenter.Dialogs().isEmpty());  // a cycle shows nothing: it must not wait on a dialog

    QString Error;
    ASSERT_TRUE(Service.start(DbFile, &Error)) << Error.toStdString();
    ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(Folder, Service.baseUrl()));
    TfrmKXCloud Again(Config());
    ASSERT_TRUE(Again.FormCreate());
    QMetaObject::invokeMethod(Again.tmrDescarga, "timeout");
    EXPECT_TRUE(CloudIds().isEmpty());
    EXPECT_EQ(LocalCount(), 2);
}

TEST_F(SoapTest, AServiceUnreachableAtStartIsShownAndItsCauseLogged)
{
    Service.stop();
    const qint64 Log = LogSize();
    TfrmKXCloud W(Config());
    EXPECT_FALSE(W.FormCreate());
    ASSERT_GE(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Dialogs().first().Content, "Ocurrió un error al intentar conectar con el servicio web.");
    EXPECT_TRUE(LogSince(Log).contains("  Clase de Error: ")) << LogSince(Log).toStdString();
}

}  // namespace
