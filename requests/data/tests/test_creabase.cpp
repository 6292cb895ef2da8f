#include "DataFixture.h"

#include <QFileInfo>

namespace {

QStringList columnsOf(ado::Connection& cn, const QString& table)
{
    QStringList names;
    for (const ado::FieldDef& f : cn.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table)).fields)
        names << f.name;
    return names;
}

}  // namespace

using CreateDatabaseTest = DataFixture;

TEST_F(CreateDatabaseTest, BaseTablesHaveTheirBaseColumnsAndKeys)
{
    auto cn = connect(dbFile);
    EXPECT_EQ(columnsOf(*cn, QStringLiteral("Request")),
              QStringList({"Id_Request", "Description", "Id_Req_Status", "Id_User", "Urgent"}));
    EXPECT_EQ(columnsOf(*cn, QStringLiteral("Request_Status")),
              QStringList({"Id_Req_Status", "Id_Request", "Id_Status", "Status_dt", "Comments", "Id_UserStatus",
                           "UserNameKX"}));
    EXPECT_EQ(columnsOf(*cn, QStringLiteral("Status")), QStringList({"Id_Status", "Description"}));
    EXPECT_EQ(columnsOf(*cn, QStringLiteral("Users")),
              QStringList({"Id_User", "UserName", "Password", "Administrator", "Email", "Phone", "Department", "Photo",
                           "RequestGetDays", "Question", "Answer"}));
    EXPECT_EQ(cn->provider().primaryKey(QStringLiteral("Request")), QStringList({"Id_Request"}));
    EXPECT_EQ(cn->provider().primaryKey(QStringLiteral("Request_Status")), QStringList({"Id_Req_Status"}));

    for (const char* absent : {"HistEmail", "kxservicepack", "Sis_Language"})
        EXPECT_THROW(cn->query(QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(absent))), ado::Error) << absent;
}

TEST_F(CreateDatabaseTest, HoldsTheTwelveStatusesAndTheAdministrator)
{
    auto cn = connect(dbFile);
    const ado::ResultSet status = cn->query(QStringLiteral("SELECT Id_Status, Description FROM Status ORDER BY Id_Status"));
    ASSERT_EQ(status.rows.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(status.rows[i].value(0).toInt(), i + 1);
    EXPECT_EQ(status.rows[0].value(1).toString(), QStringLiteral("SOLICITUD REPORTADA"));
    EXPECT_EQ(status.rows[7].value(1).toString(), QStringLiteral("RECORDATORIO"));
    EXPECT_EQ(status.rows[11].value(1).toString(),
              QStringLiteral("OT CERRADA. LA SOLICITUD NO FUE REALIZADA PERO CONTINUA REGISTRADA EN EL KX SIN OT"));

    ado::DataSet users;
    users.setConnection(cn.get());
    users.setCommandText(QStringLiteral("SELECT * FROM Users"));
    users.open();
    ASSERT_EQ(users.recordCount(), 1);
    EXPECT_EQ(users.asInteger(QStringLiteral("Id_User")), 1);
    EXPECT_EQ(users.asString(QStringLiteral("UserName")), QStringLiteral("Administrador"));
    EXPECT_EQ(users.asString(QStringLiteral("Password")), QStringLiteral("clave"));
    EXPECT_TRUE(users.asBoolean(QStringLiteral("Administrator")));
    // Stored as Jet stores true, so SQL written for Jet finds it.
    EXPECT_EQ(cn->query(QStringLiteral("SELECT Count(*) FROM Users WHERE Administrator = -1")).rows.first().value(0).toInt(), 1);
}

TEST_F(CreateDatabaseTest, TheFourViewsExistAndCanBeDropped)
{
    auto cn = connect(dbFile);
    cn->execute(QStringLiteral("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent) VALUES (1, 'x', 1, 1, 0)"));
    cn->execute(QStringLiteral("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Id_UserStatus, UserNameKX) "
                               "VALUES (1, 1, 1, 1, 'Administrador')"));
    for (const char* view : {"viewKXRequests", "viewKXRequestStatus", "viewRequests", "viewRequestStatus"})
        EXPECT_EQ(cn->query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(view))).rows.size(), 1) << view;
    for (const char* view : {"viewKXRequests", "viewKXRequestStatus", "viewRequests", "viewRequestStatus"})
        EXPECT_NO_THROW(cn->execute(QStringLiteral("DROP VIEW %1").arg(QLatin1String(view)))) << view;
}

TEST_F(CreateDatabaseTest, RefusesBadInputAndLeavesNothingBehind)
{
    const QByteArray before = readAll(dbFile);
    QString msg;
    EXPECT_FALSE(CreateRequestsDatabase(dbFile, QStringLiteral("otra"), msg));
    EXPECT_FALSE(msg.isEmpty());
    EXPECT_EQ(readAll(dbFile), before);

    struct Case {
        QString file;
        QString password;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing/Requests.mdb")), QStringLiteral("clave")},
        {dir.filePath(QStringLiteral("empty.mdb")), QString()},
        {dir.filePath(QStringLiteral("long.mdb")), QStringLiteral("12345678901")},  // the column holds 10
        {QString(), QStringLiteral("clave")},
    };
    for (const Case& c : cases) {
        msg.clear();
        EXPECT_FALSE(CreateRequestsDatabase(c.file, c.password, msg)) << c.file.toStdString();
        EXPECT_FALSE(msg.isEmpty());
        if (!c.file.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.file));
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Requests.mdb"}));
}

TEST_F(CreateDatabaseTest, APasswordOfTenCharactersIsKept)
{
    const QString file = dir.filePath(QStringLiteral("ten.mdb"));
    QString msg;
    ASSERT_TRUE(CreateRequestsDatabase(file, QStringLiteral("ñandú'; 89"), msg)) << msg.toStdString();
    EXPECT_EQ(connect(file)->query(QStringLiteral("SELECT Password FROM Users")).rows.first().value(0).toString(),
              QStringLiteral("ñandú'; 89"));
}
