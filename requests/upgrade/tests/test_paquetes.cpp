// Packages 1 to 3 and 5 to 7 on databases shaped before them.
#include "PaisesKX.h"
#include "UpgradeFixture.h"

namespace {

void agregaUsuario(ado::Connection& cn, int id, const QVariant& dias)
{
    cn.execute("INSERT INTO Users (Id_User, UserName, RequestGetDays) VALUES (:Id, :Name, :Dias)",
               {id, QString("Usuario %1").arg(id), dias});
}

void agregaEstado(ado::Connection& cn, int idReqStatus, int idStatus)
{
    cn.execute("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt, Id_UserStatus) "
               "VALUES (:Id, 1, :Status, :Dt, 1)",
               {idReqStatus, idStatus, QDateTime(QDate(2024, 5, 1), QTime(10, 0))});
}

}  // namespace

TEST_F(UpgradeFixture, Package1OnTheBaseShape)
{
    agregaUsuario(*cn, 2, 180);
    agregaUsuario(*cn, 3, 181);
    agregaUsuario(*cn, 4, QVariant());
    agregaEstado(*cn, 1, 1);
    agregaEstado(*cn, 2, 12);
    agregaEstado(*cn, 3, 13);
    nivel(1);

    const struct {
        int id;
        QVariant dias;
    } dias[] = {{2, 180}, {3, 180}, {4, QVariant()}};
    for (const auto& d : dias) {
        const QVariant v = valor(QString("SELECT RequestGetDays FROM Users WHERE Id_User = %1").arg(d.id));
        EXPECT_EQ(v.isNull(), d.dias.isNull()) << d.id;
        if (!d.dias.isNull()) {
            EXPECT_EQ(v.toInt(), d.dias.toInt()) << d.id;
        }
    }
    EXPECT_EQ(cuenta("Users"), 4);
    EXPECT_EQ(cuenta("Users", "SendEmail = 0 AND SendSMS = 0"), 4);
    EXPECT_EQ(cuenta("Request_Status", "StatusType = 1"), 2);
    EXPECT_TRUE(valor("SELECT StatusType FROM Request_Status WHERE Id_Status = 13").isNull());
    EXPECT_EQ(valor("SELECT Description FROM Status WHERE Id_Status = 13"), "E-MAIL ENVIADO");
    EXPECT_EQ(valor("SELECT Description FROM Status WHERE Id_Status = 14"), "SMS ENVIADO");
    for (const char* t : {"kxmov", "kxsmtp", "HistEmail", "HistMovil"})
        EXPECT_EQ(cuenta(t), 0) << t;
    EXPECT_EQ(valor("SELECT spDescription FROM kxservicepack WHERE spClave = 'PKG-001'"),
              QString::fromUtf8("Incorporado el envío de correos electrónicos."));

    // The catalogue, with its codes read back as the texts they are ("0052", "856").
    const ado::ResultSet paises =
        filas("SELECT IdCountry, CountryName, CountryCode, PhoneCode FROM Country ORDER BY IdCountry");
    ASSERT_EQ(paises.rows.size(), 216);
    for (const ado::Row& r : paises.rows) {
        const paiseskx::Entrada* p = paiseskx::entrada(r.value(0).toInt());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(r.value(1).toString(), QString::fromUtf8(p->nombreES));
        EXPECT_EQ(r.value(2).toString(), QString::fromLatin1(p->codigo));
        EXPECT_EQ(r.value(3).toString(), QString::fromLatin1(p->telefono));
    }
    EXPECT_EQ(valor("SELECT CountryName FROM Country WHERE IdCountry = 65"), QString::fromUtf8("ESPAÑA"));
    EXPECT_EQ(valor("SELECT PhoneCode FROM Country WHERE IdCountry = 117"), "856");
}

TEST_F(UpgradeFixture, Package1KeepsWhatExistsAlready)
{
    sql("CREATE TABLE Country (IdCountry int NOT NULL, CountryName varchar(50), CountryCode varchar(2), "
        "PhoneCode varchar(5), PRIMARY KEY (IdCountry))");
    sql("INSERT INTO Country VALUES (7, 'PROPIO', 'PP', '0999')");
    sql("INSERT INTO Status (Id_Status, Description) VALUES (13, 'CORREO')");
    nivel(1);
    EXPECT_EQ(cuenta("Country"), 1);
    EXPECT_EQ(valor("SELECT CountryName FROM Country WHERE IdCountry = 7"), "PROPIO");
    EXPECT_EQ(valor("SELECT Description FROM Status WHERE Id_Status = 13"), "CORREO");
    EXPECT_EQ(valor("SELECT Description FROM Status WHERE Id_Status = 14"), "SMS ENVIADO");
}

TEST_F(UpgradeFixture, Package1AgainOverItsOwnTables)
{
    nivel(1);
    sql("DELETE FROM kxservicepack");
    sql("UPDATE Users SET SendEmail = -1, RequestGetDays = 500");
    QStringList enviadas;
    QString msg;
    ASSERT_TRUE(actualiza(1, &msg, &enviadas)) << msg.toStdString();
    EXPECT_EQ(cuenta("kxservicepack", "spClave = 'PKG-001'"), 1);
    EXPECT_EQ(cuenta("Users", "SendEmail = 0 AND RequestGetDays = 180"), 1);
    EXPECT_EQ(cuenta("Country"), 216);
    EXPECT_EQ(cuenta("Status", "Id_Status >= 13"), 2);
    for (const QString& s : enviadas)
        EXPECT_FALSE(s.startsWith("CREATE") || s.startsWith("ALTER") || s.startsWith("INSERT INTO Country") ||
                     s.startsWith("INSERT INTO Status"))
            << s.toStdString();
}

TEST_F(UpgradeFixture, Package2SeedsAndFailsOnAnExistingSeed)
{
    nivel(2);
    EXPECT_EQ(valor("SELECT Opt_Value FROM Options WHERE Opt_Group = 'COMPANY' AND Opt_Key = 'Name'"),
              QString::fromUtf8("Mi Compañía"));
    EXPECT_EQ(valor("SELECT Opt_Value FROM Options WHERE Opt_Group = 'COMPANY' AND Opt_Key = 'Department'"),
              "Mi Departamento");
    EXPECT_EQ(cuenta("CompanyLogo"), 0);

    // Unrecorded with its seeds present: the duplicate key stops the run here.
    sql("DELETE FROM kxservicepack WHERE spClave = 'PKG-002'");
    QString msg;
    EXPECT_FALSE(actualiza(7, &msg));
    EXPECT_TRUE(msg.contains(" Class.")) << msg.toStdString();
    EXPECT_EQ(claves(), QStringList{"PKG-001"});
    EXPECT_EQ(cuenta("Options"), 2);
    EXPECT_FALSE(tieneColumna("Users", "Id_Language"));
}

TEST_F(UpgradeFixture, Package3LeavesAnExistingReport9)
{
    nivel(2);
    sql("CREATE TABLE KX_IsoKey (Id_Reporte INT NOT NULL, ISO9000 VARCHAR(50), RevisionISO VARCHAR(50), "
        "CONSTRAINT PK_KX_IsoKey PRIMARY KEY (Id_Reporte))");
    sql("INSERT INTO KX_IsoKey VALUES (9, 'ISO-9-A', 'Rev 3')");
    nivel(3);
    EXPECT_EQ(cuenta("KX_IsoKey"), 1);
    EXPECT_EQ(valor("SELECT ISO9000 FROM KX_IsoKey WHERE Id_Reporte = 9"), "ISO-9-A");
}

TEST_F(UpgradeFixture, Packages5To7AddOnlyMissingColumns)
{
    nivel(4);
    sql("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent) VALUES (1, 'x', 1, 1, 0)");
    sql("ALTER TABLE kxsmtp ADD TLS_Type smallint NULL");
    sql("ALTER TABLE kxsmtp ADD SSL_Method smallint NULL");
    QString msg;
    QStringList enviadas;
    ASSERT_TRUE(actualiza(7, &msg, &enviadas)) << msg.toStdString();
    EXPECT_EQ(enviadas.filter("ALTER TABLE KXsmtp").size(), 8);
    EXPECT_TRUE(valor("SELECT EsMovilizer FROM Request WHERE Id_Request = 1").isNull());
    EXPECT_TRUE(valor("SELECT Foto1 FROM Request WHERE Id_Request = 1").isNull());
    for (const char* k : {"PKG-005", "PKG-006", "PKG-007"}) {
        EXPECT_EQ(cuenta("kxservicepack", QString("spClave = '%1'").arg(k)), 3) << k;
        EXPECT_EQ(cuenta("kxservicepack", QString("spClave = '%1' AND Id_Language IN ('ES', 'PT', 'EN')").arg(k)), 3);
    }
    EXPECT_EQ(valor("SELECT spDescription FROM kxservicepack WHERE spClave = 'PKG-005' AND Id_Language = 'EN'"),
              "Added KXmobile.");
}
