#include "DataFixture.h"

#include "modDataBusinessSolicitudes.h"
#include "RequestsSettings.h"

namespace {

const char* const kHistEmail =
    "CREATE TABLE HistEmail (  Id_HistEmail int NOT NULL,  Id_User int NOT NULL,  Email varchar (50) NULL,  "
    "PRIMARY KEY ( Id_HistEmail ) )";
const char* const kHistMovil =
    "CREATE TABLE HistMovil (  Id_HistMovil int NOT NULL,  Id_User int NOT NULL,  Name varchar (100) NULL,  "
    "PhoneCode varchar (5) NULL,  Movil varchar (50) NULL,  PRIMARY KEY ( Id_HistMovil ) )";

}  // namespace

// Users 1, 2 and 3 (3 without history); e-mail history 1 and 2 of user 2, 3 of user 1; mobile history of user 2;
// one request of user 2. HistMovil only when asked.
class DataBusinessTest : public DataFixture {
protected:
    void prepare(bool withHistMovil)
    {
        auto cn = connect(dbFile);
        cn->execute(QString::fromLatin1(kHistEmail));
        if (withHistMovil) {
            cn->execute(QString::fromLatin1(kHistMovil));
            cn->execute(QStringLiteral("INSERT INTO HistMovil (Id_HistMovil, Id_User, Movil) VALUES (1, 2, '555')"));
        }
        cn->execute(QStringLiteral("INSERT INTO Users (Id_User, UserName) VALUES (2, 'Ana')"));
        cn->execute(QStringLiteral("INSERT INTO Users (Id_User, UserName) VALUES (3, 'Sin historia')"));
        cn->execute(QStringLiteral("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (1, 2, 'b@x.org')"));
        cn->execute(QStringLiteral("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (2, 2, 'a@x.org')"));
        cn->execute(QStringLiteral("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (3, 1, 'c@x.org')"));
        cn->execute(QStringLiteral("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent) "
                                   "VALUES (1, 'Luz', 1, 2, 0)"));
        cfgGenKX9.ArchivoSol = dbFile;
        ASSERT_TRUE(datos->OpenRequestsDatabase());
    }
    void TearDown() override
    {
        cfgGenKX9.ArchivoSol.clear();
        DataFixture::TearDown();
    }

    TDataBusinessSolicitudes business;
};

TEST_F(DataBusinessTest, SelectsBindHistoryAndRequestsToTheRequestDatabase)
{
    prepare(true);
    ado::DataSet ds;  // no connection of its own
    ASSERT_TRUE(business.SelectHistEmail(ds, QStringLiteral(" WHERE Id_User = 2 "), QStringLiteral(" ORDER BY Email ")));
    EXPECT_EQ(ds.connection(), &datos->CnSolicitud);
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.asString(QStringLiteral("Email")), QStringLiteral("a@x.org"));

    ado::DataSet requests;
    EXPECT_TRUE(business.SelectRequest(requests, QStringLiteral(" WHERE Id_User = 2 "), QString()));
    EXPECT_EQ(requests.connection(), &datos->CnSolicitud);
    EXPECT_FALSE(business.SelectRequest(requests, QStringLiteral(" WHERE Id_User = 1 "), QString()));
    EXPECT_THROW(business.SelectRequest(requests, QStringLiteral(" WHERE NoColumn = 1 "), QString()), ado::Error);
}

TEST_F(DataBusinessTest, SelectUsersKeepsTheCallersConnection)
{
    prepare(true);
    ado::DataSet ds;
    ds.setConnection(&datos->CnSolicitud);
    ASSERT_TRUE(business.SelectUsers(ds, QString(), QStringLiteral(" ORDER BY Id_User DESC ")));
    EXPECT_EQ(ds.asInteger(QStringLiteral("Id_User")), 3);

    ado::DataSet unbound;  // falls back to the closed AdoCn
    EXPECT_THROW(business.SelectUsers(unbound, QString(), QString()), ado::Error);
}

TEST_F(DataBusinessTest, DeleteHistEmail)
{
    prepare(true);
    EXPECT_TRUE(business.DeleteHistEmail(QStringLiteral(" WHERE Id_HistEmail = 1")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM HistEmail")), 2);
    EXPECT_TRUE(business.DeleteHistEmail(QString()));  // no condition: every row
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM HistEmail")), 0);
    EXPECT_FALSE(business.DeleteHistEmail(QStringLiteral(" WHERE NoColumn = 1")));
}

TEST_F(DataBusinessTest, DeleteUserRemovesHistoryAndUser)
{
    prepare(true);
    EXPECT_TRUE(business.DeleteUser(2));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM HistEmail WHERE Id_User = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM HistMovil")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Users WHERE Id_User = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM HistEmail")), 1);  // user 1's row stays

    EXPECT_TRUE(business.DeleteUser(3));  // no history rows: the history deletes find nothing
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Users WHERE Id_User = 3")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM HistEmail")), 1);
    EXPECT_TRUE(business.DeleteUser(7));  // nobody: every statement runs, nothing goes
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Users")), 1);
}

TEST_F(DataBusinessTest, DeleteUserIsAllOrNothing)
{
    prepare(false);  // no HistMovil: the second delete fails
    const qint64 before = count(QStringLiteral("SELECT Count(*) FROM HistEmail WHERE Id_User = 2"));
    ASSERT_GT(before, 0);
    QFile::remove(Datos->LogFileName());
    EXPECT_FALSE(business.DeleteUser(2));
    // the user is told nothing here; the cause goes to the log
    QFile log(Datos->LogFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("HistMovil"))) << logged.toStdString();
    EXPECT_EQ(logged.count(QStringLiteral("\r\n")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM HistEmail WHERE Id_User = 2")), before);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Users WHERE Id_User = 2")), 1);
    EXPECT_FALSE(Datos->CnSolicitud.inTransaction());
}

TEST_F(DataBusinessTest, DeletesWithoutTheConnectionModuleFail)
{
    Datos = nullptr;
    EXPECT_FALSE(business.DeleteHistEmail(QString()));
    EXPECT_FALSE(business.DeleteUser(1));
    ado::DataSet ds;
    EXPECT_THROW(business.SelectUsers(ds, QString(), QString()), ado::Error);
}

TEST_F(DataBusinessTest, InicializaCNOpensTheGivenFileAndReopens)
{
    const QString second = dir.filePath(QStringLiteral("b;Data Source=x'\".mdb"));
    makeDatabase(second);
    connect(second)->execute(QStringLiteral("INSERT INTO Users (Id_User, UserName) VALUES (5, 'Otro')"));

    ASSERT_TRUE(business.InicializaCN(QStringLiteral("Microsoft.Jet.OLEDB.4.0"), dbFile));
    EXPECT_EQ(business.CnSolicitud.query(QStringLiteral("SELECT Count(*) FROM Users")).rows.first().value(0).toInt(), 1);

    ASSERT_TRUE(business.InicializaCN(QStringLiteral("Microsoft.Jet.OLEDB.4.0"), second));
    EXPECT_EQ(ado::ConnectionString::parse(business.CnSolicitud.connectionString()).value(QStringLiteral("Data Source")), second);
    EXPECT_EQ(ado::ConnectionString::parse(business.CnSolicitud.connectionString()).value(QStringLiteral("User ID")),
              QStringLiteral("Admin"));
    EXPECT_EQ(business.CnSolicitud.query(QStringLiteral("SELECT Count(*) FROM Users")).rows.first().value(0).toInt(), 2);

    // dsTmp and ADOcmdSelect serve the derived objects on that connection.
    EXPECT_EQ(business.dsTmp.connection(), &business.CnSolicitud);
    EXPECT_EQ(business.ADOcmdSelect.connection(), &business.CnSolicitud);

    EXPECT_THROW(business.InicializaCN(QStringLiteral("Microsoft.Jet.OLEDB.4.0"), dir.filePath(QStringLiteral("none.mdb"))),
                 ado::Error);
    EXPECT_FALSE(business.CnSolicitud.connected());
}
