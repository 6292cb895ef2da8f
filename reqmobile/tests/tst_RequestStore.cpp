// Reqmobile's writes on the request database: next ids, the request row with its photo, the
// status row, and what a rollback leaves.
#include "ReqmobileFixture.h"

#include "modDataBusinessSolicitudesMovil.h"

#include <QBuffer>

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        File = Dir.filePath("Requests.mdb");
        ASSERT_FALSE(reqmobile_test::TemplateDatabase().isEmpty());
        ASSERT_TRUE(QFile::copy(reqmobile_test::TemplateDatabase(), File));
        ASSERT_TRUE(B.InicializaCN(JetProvider, File));
    }
    QTemporaryDir Dir;
    QString File;
    TDataBusinessSolicitudesMovil B;
};

TEST_F(StoreTest, NextIdsAreTheLargestPlusOneOrOne)
{
    EXPECT_EQ(B.getNextIdRequest(), 1);
    EXPECT_EQ(B.getNextIdReqStatus(), 1);
    for (int Highest : {-5, 0}) {
        B.CnSolicitud.execute("DELETE FROM Request");
        B.CnSolicitud.execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User) VALUES (:a, 'x', 1, 1)",
                              {Highest});
        EXPECT_EQ(B.getNextIdRequest(), 1) << Highest;
    }
    B.CnSolicitud.execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User) VALUES (41, 'x', 1, 1)");
    EXPECT_EQ(B.getNextIdRequest(), 42);
}

TEST_F(StoreTest, PhotoIsStoredWholeFromItsStartAndAnEmptyOneAsNull)
{
    QByteArray Bytes("\x00\x01photo\xff", 8);
    QBuffer Photo(&Bytes);
    Photo.open(QIODevice::ReadOnly);
    Photo.seek(Bytes.size());  // at its end
    QString Msg;
    ASSERT_TRUE(B.Agrega_SOL(1, 1, -1, "con foto", true, false, true, &Photo, Msg)) << Msg.toStdString();
    QByteArray None;
    QBuffer Empty(&None);
    Empty.open(QIODevice::ReadOnly);
    ASSERT_TRUE(B.Agrega_SOL(2, 2, -1, "sin foto", false, false, true, &Empty, Msg));
    const ado::ResultSet R = B.CnSolicitud.query("SELECT Foto1, Urgent, EsMovilizer FROM Request ORDER BY Id_Request");
    EXPECT_EQ(R.rows[0][0].toByteArray(), Bytes);
    EXPECT_TRUE(R.rows[0][1].toBool());
    EXPECT_TRUE(R.rows[1][0].isNull());
    EXPECT_TRUE(R.rows[1][2].toBool());
}

TEST_F(StoreTest, AFailedStatusRowLeavesTheRequestToTheCallersRollback)
{
    B.CnSolicitud.beginTrans();
    QString Msg;
    ASSERT_TRUE(B.Agrega_SOL(1, 1, -1, "uno", false, false, true, nullptr, Msg));
    ASSERT_TRUE(B.Agrega_SOL_Seguimiento(1, 1, 1, -1, 1, "Ana", "c", QDateTime::currentDateTime(), Msg));
    EXPECT_FALSE(B.Agrega_SOL_Seguimiento(1, 1, 1, -1, 1, "Ana", "c", QDateTime::currentDateTime(), Msg));  // same key
    EXPECT_FALSE(Msg.isEmpty());
    EXPECT_EQ(B.CnSolicitud.query("SELECT COUNT(*) FROM Request").rows[0][0].toInt(), 1);  // posted, not committed
    B.CnSolicitud.rollbackTrans();
    EXPECT_EQ(B.CnSolicitud.query("SELECT COUNT(*) FROM Request").rows[0][0].toInt(), 0);
    const ado::ResultSet S = B.CnSolicitud.query("SELECT COUNT(*) FROM Request_Status");
    EXPECT_EQ(S.rows[0][0].toInt(), 0);
}

}  // namespace
