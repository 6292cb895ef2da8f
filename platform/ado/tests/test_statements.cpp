// The request module's own statement texts, run unchanged through the provider.
#include "AdoTestSupport.h"

using adotest::DbTest;
using adotest::expectError;

namespace {

const char* const kBase[] = {
    "CREATE TABLE Request (Id_Request int NOT NULL, Description varchar(255), Id_Req_Status int, Id_User int, "
    "Urgent bit, PRIMARY KEY (Id_Request))",
    "CREATE TABLE Request_Status (Id_Req_Status int NOT NULL, Id_Request int, Id_Status int, Status_dt DateTime, "
    "Comments memo, Id_UserStatus int, UserNameKX varchar(60), PRIMARY KEY (Id_Req_Status))",
    "CREATE TABLE Status (Id_Status int NOT NULL, Description nvarchar(90), PRIMARY KEY (Id_Status))",
    "CREATE TABLE Users (Id_User int NOT NULL, UserName nvarchar(60) NULL, [Password] nvarchar(10) NULL, "
    "[Administrator] bit NULL, Email nvarchar(50) NULL, Phone nvarchar(50) NULL, Department nvarchar(50) NULL, "
    "Photo Image NULL, RequestGetDays int NULL, Question nvarchar(100) NULL, Answer nvarchar(100) NULL, "
    "PRIMARY KEY (Id_User))",
};

// Service packages 1 to 3 and 5 to 7, as written.
const char* const kPackages[] = {
    "CREATE TABLE kxservicepack (  spClave varchar(15) NOT NULL ,  spDate DateTime NULL,  spDescription varchar (255) NULL ,  PRIMARY KEY ( spClave ) )",
    "CREATE TABLE kxmov (  IdCuenta int NOT NULL,  Usuario varchar (20) NULL,  Pwd varchar (20) NULL ,  NumSMS int NULL,  Param1 bit NULL ,  Param2 varchar (255) NULL ,  Param3 varchar (255) NULL ,  PRIMARY KEY ( IdCuenta ) )",
    "CREATE TABLE kxsmtp (  Idsmtp int NOT NULL,  Servidor varchar (100) NULL,  Usuario varchar (100) NULL,  Pwd varchar (50) NULL ,  Puerto int NULL ,  SSL bit NULL ,  TLS bit NULL ,  PRIMARY KEY ( Idsmtp ) )",
    "CREATE TABLE HistEmail (  Id_HistEmail int NOT NULL,  Id_User int NOT NULL,  Email varchar (50) NULL,  PRIMARY KEY ( Id_HistEmail ) )",
    "CREATE TABLE HistMovil (  Id_HistMovil int NOT NULL,  Id_User int NOT NULL,  Name varchar (100) NULL,  PhoneCode varchar (5) NULL,  Movil varchar (50) NULL,  PRIMARY KEY ( Id_HistMovil ) )",
    "CREATE TABLE Country (  IdCountry int NOT NULL,  CountryName varchar (50) NULL,  CountryCode varchar (2) NULL,  PhoneCode varchar (5) NULL,  PRIMARY KEY ( IdCountry ) )",
    "INSERT INTO Country (IdCountry, CountryName, CountryCode, PhoneCode) VALUES (65, 'ESPAÑA', 'ES', '0034') ",
    "ALTER TABLE Request ADD RepairNotice bit NULL",
    "ALTER TABLE Request_Status ADD StatusType smallint NULL",
    "ALTER TABLE Users ADD Group2 Varchar(50) NULL",
    "ALTER TABLE Users ADD PhoneCode Varchar(5) NULL",
    "ALTER TABLE Users ADD Movil Varchar(50) NULL",
    "ALTER TABLE Users ADD SendEmail bit NULL",
    "ALTER TABLE Users ADD SendSMS bit NULL",
    "UPDATE Users SET SendEmail = 0, SendSMS = 0 ",
    "UPDATE Users SET RequestGetDays = 180 WHERE RequestGetDays > 180 ",
    "UPDATE Request_Status SET StatusType = 1 WHERE Id_Status <= 12 ",
    "INSERT INTO Status (Id_Status, Description) VALUES (13, 'E-MAIL ENVIADO') ",
    "CREATE TABLE Options (Opt_Group varchar(30), Opt_Key varchar(30), Opt_Value varchar(255), CONSTRAINT PK_Options PRIMARY KEY (Opt_Group, Opt_Key))",
    "INSERT INTO Options (Opt_Group, Opt_Key, Opt_Value)VALUES('COMPANY', 'Name', 'Mi Compañía')",
    "CREATE TABLE CompanyLogo (Id_Logo Int, Description varchar(50), ImageLogo Image, CONSTRAINT PK_CompanyLogo PRIMARY KEY (Id_Logo))",
    "CREATE TABLE KX_IsoKey(    Id_Reporte INT NOT NULL,     ISO9000 VARCHAR(50),     RevisionISO VARCHAR(50),     CONSTRAINT PK_KX_IsoKey PRIMARY KEY (Id_Reporte) )",
    "INSERT INTO KX_IsoKey (Id_Reporte, ISO9000, RevisionISO)VALUES(9, '(clave ISO)', '(Revision ISO)')",
    "ALTER TABLE Users ADD MovilizerName Varchar(50) NULL",
    "ALTER TABLE Request ADD Foto1 OLEObject NULL",
    "ALTER TABLE KXsmtp ADD TLS_Type smallint NULL",
    "ALTER TABLE KXsmtp ADD SSL_CertFile varchar (200) NULL",
    "ALTER TABLE KXsmtp ADD SSL_VerMode1 bit NULL",
    "ALTER TABLE KXsmtp ADD AutType smallint NULL",
};

}  // namespace

TEST_F(DbTest, ServicePackageStatementsRunUnchanged)
{
    cn.beginTrans();
    for (const char* sql : kBase)
        cn.execute(QString::fromUtf8(sql));
    cn.commitTrans();
    cn.beginTrans();
    for (const char* sql : kPackages)
        EXPECT_NO_THROW(cn.execute(QString::fromUtf8(sql))) << sql;
    cn.commitTrans();

    // The probes: names without regard to case, a failing probe is an error.
    EXPECT_NO_THROW(cn.query("SELECT Count(*) FROM KXSMTP"));
    EXPECT_NO_THROW(cn.query(" SELECT movil FROM Users WHERE movil IS NULL "));
    expectError([&] { cn.query(" SELECT Nothing FROM Users WHERE Nothing IS NULL "); }, "EOleException");
    expectError([&] { cn.query("SELECT Count(*) FROM Sis_Language"); }, "EOleException");
    // The unguarded seed row of PKG-002 fails on a second run with the duplicate-key error.
    expectError([&] { cn.execute("INSERT INTO Options (Opt_Group, Opt_Key, Opt_Value)VALUES('COMPANY', 'Name', 'x')"); },
                "EOleException");
    // Recording a package, with a date parameter.
    EXPECT_EQ(cn.execute("INSERT INTO kxservicepack (spClave, spDate, spDescription)                     "
                         "VALUES(:spClave, :spDate, :spDescription) ",
                         {"PKG-001", QDate(2024, 5, 6), QString::fromUtf8("Incorporado el envío de correos electrónicos.")}),
              1);
    EXPECT_EQ(scalar("SELECT spDate FROM kxservicepack").toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
    // A NOT NULL column fed from an aggregate over no rows raises, as the packages expect.
    expectError([&] { cn.execute("INSERT INTO kxservicepack (spClave, spDate) SELECT MIN(spClave), MIN(spDate) FROM kxservicepack WHERE spClave = 'none'"); },
                "EOleException");
}

TEST_F(DbTest, RequestQueriesOfTheReminderRun)
{
    for (const char* sql : kBase)
        cn.execute(QString::fromUtf8(sql));
    cn.execute("ALTER TABLE Request ADD RepairNotice bit NULL");
    cn.execute("ALTER TABLE Users ADD Group2 Varchar(50) NULL");
    cn.execute("ALTER TABLE Status ADD Id_Language nvarchar(4) NULL");
    cn.execute("ALTER TABLE Users ADD Id_Language nvarchar(4) NULL");
    cn.execute("INSERT INTO Status (Id_Status, Description, Id_Language) VALUES (1, 'SOLICITUD REPORTADA', 'ES')");
    cn.execute("INSERT INTO Users (Id_User, UserName, Department, Id_Language) VALUES (4, 'Núñez', 'Planta', 'ES')");
    cn.execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent) VALUES (:a, :b, :c, :d, :e)",
               {1, "Fuga", 10, 4, true});
    cn.execute("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt, Comments, Id_UserStatus) "
               "VALUES (:a, :b, :c, :d, :e, :f)",
               {10, 1, 1, QDateTime(QDate(2024, 2, 1), QTime(9, 30)), "nota", 4});
    const QString base = QString::fromUtf8(
        "SELECT Request.Id_Request,   Request.Description,   Request.Id_Req_Status,   Request.Id_User,  "
        "Request_Status.Id_Status,   Request_Status.Status_dt,   Request_Status.Id_UserStatus,   Request_Status.Comments,   "
        "Request.Urgent,   Request.RepairNotice,   Status.Description AS Status_desc,   Users.UserName AS User_Name,   "
        "Users.Department,   Users.Group2 FROM (((Request INNER JOIN Request_Status ON Request.Id_Req_Status = "
        "Request_Status.Id_Req_Status) INNER JOIN Status ON  (Request_Status.Id_Status = Status.Id_Status AND "
        "Status.Id_Language = '%1')) INNER JOIN Users ON (Request.Id_User = Users.Id_User AND Users.Id_Language = '%1')) ");
    ado::DataSet ds;
    ds.setConnection(&cn);
    ds.setCommandText(base.arg("es") + " WHERE (Request_Status.Id_Status = 1 OR Request_Status.Id_Status = 8) "
                      "AND Request.Urgent = -1 AND Users.UserName LIKE '%ÑEZ%' ORDER BY Request.Id_Request");
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.asString("User_Name"), QString::fromUtf8("Núñez"));
    EXPECT_EQ(ds.asString("Status_desc"), "SOLICITUD REPORTADA");
    EXPECT_TRUE(ds.asBoolean("Urgent"));
    EXPECT_EQ(ds.asDateTime("Status_dt"), QDateTime(QDate(2024, 2, 1), QTime(9, 30)));
    EXPECT_EQ(ds.asString("Comments"), "nota");
    // A join cannot be posted.
    ds.edit();
    ds.setValue("Comments", "otra");
    expectError([&] { ds.post(); }, "EOleException");
}
