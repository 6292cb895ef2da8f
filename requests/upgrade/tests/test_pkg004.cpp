// The multilingual conversion and the views it leaves.
#include "UpgradeFixture.h"

namespace {

const QStringList kIdiomas = {"EN", "ES", "FR", "IT", "PT"};

QStringList columnas(const ado::ResultSet& rs)
{
    QStringList out;
    for (const ado::FieldDef& f : rs.fields)
        out << f.name;
    return out;
}

}  // namespace

TEST_F(UpgradeFixture, Package4ConvertsEveryTableToLanguages)
{
    sql("UPDATE Users SET UserName = 'Jefe', Email = 'jefe@example.com' WHERE Id_User = 1");
    sql("INSERT INTO Users (Id_User, UserName, [Password], Phone) VALUES (2, 'Ana', 'x', '555')");
    sql("INSERT INTO Users (Id_User, UserName) VALUES (3, 'Luis')");
    nivel(3);
    sql("INSERT INTO Options (Opt_Group, Opt_Key, Opt_Value) VALUES ('MAIL', 'Host', 'smtp')");
    sql("UPDATE Status SET Description = 'CAMBIADO' WHERE Id_Status = 1");
    sql("INSERT INTO Status (Id_Status, Description) VALUES (20, 'VEINTE')");
    sql("UPDATE Country SET CountryCode = 'XX', PhoneCode = '0999' WHERE IdCountry = 65");
    sql("DELETE FROM Country WHERE IdCountry = 100");
    sql("INSERT INTO Country (IdCountry, CountryName, CountryCode, PhoneCode) VALUES (300, 'OTRO', 'OO', '0000')");
    sql("UPDATE kxservicepack SET spDate = '2020-01-02 00:00:00' WHERE spClave = 'PKG-001'");
    sql("INSERT INTO kxservicepack (spClave, spDescription) VALUES ('PKG-999', 'ajeno')");
    nivel(4);

    EXPECT_EQ(cuenta("Sis_Language"), 5);
    EXPECT_EQ(cuenta("Status"), 42);
    EXPECT_EQ(cuenta("Users"), 15);
    EXPECT_EQ(cuenta("Options"), 15);
    EXPECT_EQ(cuenta("Country"), 645);  // 215 ids left, three languages
    EXPECT_EQ(cuenta("kxservicepack"), 12);

    // Languages in their order, with their names.
    const ado::ResultSet idiomas = filas("SELECT Id_Language, Description FROM Sis_Language ORDER BY Id_Language");
    ASSERT_EQ(idiomas.rows.size(), 5);
    EXPECT_EQ(idiomas.rows[1].value(1).toString(), QString::fromUtf8("ESPAÑOL"));
    EXPECT_EQ(idiomas.rows[2].value(1).toString(), QString::fromUtf8("FRANÇAIS"));
    EXPECT_EQ(idiomas.rows[4].value(1).toString(), QString::fromUtf8("PORTUGUÊS"));

    // Users: same values everywhere but user 1's name in ES, PT and EN.
    const struct {
        const char* idioma;
        const char* nombre;
    } nombres[] = {{"ES", "Administrador"}, {"PT", "Administrador"}, {"EN", "Administrator"},
                   {"FR", "Jefe"},          {"IT", "Jefe"}};
    for (const auto& n : nombres)
        EXPECT_EQ(valor(QString("SELECT UserName FROM Users WHERE Id_User = 1 AND Id_Language = '%1'").arg(n.idioma)),
                  n.nombre)
            << n.idioma;
    EXPECT_EQ(cuenta("Users", "Id_User = 1 AND Email = 'jefe@example.com' AND [Password] = 'clave'"), 5);
    EXPECT_EQ(cuenta("Users", "Id_User = 2 AND UserName = 'Ana' AND Phone = '555' AND SendEmail = 0"), 5);
    EXPECT_EQ(cuenta("Options", "Opt_Key = 'Host' AND Opt_Value = 'smtp'"), 5);

    // Status: exactly the 42 texts.
    EXPECT_EQ(cuenta("Status", "Id_Status > 14 OR Id_Status < 1"), 0);
    EXPECT_EQ(valor("SELECT Description FROM Status WHERE Id_Status = 1 AND Id_Language = 'ES'"),
              "SOLICITUD REPORTADA");
    EXPECT_EQ(valor("SELECT Description FROM Status WHERE Id_Status = 14 AND Id_Language = 'PT'"),
              "MENSAJE (SMS) ENVIADO");
    EXPECT_EQ(valor("SELECT Description FROM Status WHERE Id_Status = 9 AND Id_Language = 'PT'"),
              QString::fromUtf8("SOLICITUDE EXCLUÍDA DO KX"));
    EXPECT_EQ(cuenta("Status", "Id_Language IN ('FR', 'IT')"), 0);

    // Countries: catalogue names, old codes, no FR or IT, no foreign or missing ids.
    const ado::ResultSet espana =
        filas("SELECT Id_Language, CountryName, CountryCode, PhoneCode FROM Country WHERE IdCountry = 65 "
              "ORDER BY Id_Language");
    ASSERT_EQ(espana.rows.size(), 3);
    EXPECT_EQ(espana.rows[0].value(1).toString(), "SPAIN");
    EXPECT_EQ(espana.rows[1].value(1).toString(), QString::fromUtf8("ESPAÑA"));
    EXPECT_EQ(espana.rows[2].value(1).toString(), QString::fromUtf8("ESPAÑA"));
    for (const ado::Row& r : espana.rows) {
        EXPECT_EQ(r.value(2).toString(), "XX");
        EXPECT_EQ(r.value(3).toString(), "0999");
    }
    EXPECT_EQ(cuenta("Country", "IdCountry IN (100, 300) OR Id_Language IN ('FR', 'IT')"), 0);
    EXPECT_EQ(valor("SELECT PhoneCode FROM Country WHERE IdCountry = 117 AND Id_Language = 'EN'"), "856");

    // Records: 1 to 3 with their old dates, new descriptions, empty in PT and EN.
    EXPECT_EQ(cuenta("kxservicepack", "spClave = 'PKG-999'"), 0);
    for (const ado::Row& r : filas("SELECT spDate FROM kxservicepack WHERE spClave = 'PKG-001'").rows)
        EXPECT_EQ(r.value(0).toDateTime(), QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
    EXPECT_EQ(cuenta("kxservicepack", "spClave = 'PKG-001'"), 3);
    EXPECT_EQ(cuenta("kxservicepack", "spClave <= 'PKG-003' AND Id_Language <> 'ES' AND spDescription = ''"), 6);
    EXPECT_EQ(valor("SELECT spDescription FROM kxservicepack WHERE spClave = 'PKG-004' AND Id_Language = 'PT'"),
              QString::fromUtf8("Modificaciónes para a operação de multilenguajes."));

    // Keys and references are in force.
    EXPECT_THROW(sql("INSERT INTO Users (Id_User, Id_Language) VALUES (2, 'ES')"), ado::Error);
    EXPECT_THROW(sql("INSERT INTO Users (Id_User, Id_Language) VALUES (9, 'DE')"), ado::Error);
    EXPECT_THROW(sql("INSERT INTO Status (Id_Status, Description, Id_Language) VALUES (1, 'x', 'ES')"), ado::Error);
    EXPECT_FALSE(tieneColumna("Users_TMP", "Id_User"));
    EXPECT_FALSE(tieneColumna("Country_TMP", "IdCountry"));
}

TEST_F(UpgradeFixture, Package4WithoutUser1RenamesNobody)
{
    sql("INSERT INTO Users (Id_User, UserName) VALUES (2, 'Ana')");
    sql("DELETE FROM Users WHERE Id_User = 1");
    nivel(4);
    EXPECT_EQ(cuenta("Users"), 5);
    EXPECT_EQ(cuenta("Users", "UserName = 'Ana'"), 5);
}

TEST_F(UpgradeFixture, Package4OverTablesThatHaveLanguagesAlready)
{
    nivel(3);
    sql("CREATE TABLE Sis_Language (Id_Language nvarchar(4) NOT NULL, Description nvarchar(50) NOT NULL)");
    sql("INSERT INTO Sis_Language VALUES ('DE', 'DEUTSCH')");
    for (const char* t : {"kxservicepack", "Country", "Options"}) {
        sql(QString("ALTER TABLE %1 ADD Id_Language nvarchar(4) NULL").arg(t));
        sql(QString("UPDATE %1 SET Id_Language = 'ES'").arg(t));
    }
    sql("UPDATE Country SET Id_Language = 'FR' WHERE IdCountry = 5");
    sql("INSERT INTO Options (Opt_Group, Opt_Key, Opt_Value, Id_Language) VALUES ('X', 'Y', 'fr', 'FR')");
    QString msg;
    QStringList enviadas;
    ASSERT_TRUE(actualiza(4, &msg, &enviadas)) << msg.toStdString();
    EXPECT_EQ(enviadas.filter("DROP TABLE Sis_Language").size(), 1);
    EXPECT_EQ(cuenta("Sis_Language"), 5);
    EXPECT_EQ(cuenta("Sis_Language", "Id_Language = 'DE'"), 0);
    EXPECT_EQ(cuenta("Country"), 645);  // country 5 was not an ES row
    EXPECT_EQ(cuenta("Country", "IdCountry = 5"), 0);
    EXPECT_EQ(cuenta("Options"), 10);
    EXPECT_EQ(cuenta("Options", "Opt_Group = 'X'"), 0);
    EXPECT_EQ(cuenta("kxservicepack"), 12);
}

// Users that is per language already (e.g. a conversion that committed but was not
// recorded): every row the user had stays, each missing language gets a copy of
// the user's ES row (else of its first row), and no key is doubled.
TEST_F(UpgradeFixture, Package4OverUsersThatHaveLanguagesAlready)
{
    nivel(3);
    sql("DROP TABLE Users");
    sql("CREATE TABLE Users (Id_User int NOT NULL, UserName nvarchar(60) NULL, [Password] nvarchar(10) NULL, "
        "[Administrator] bit NULL, Email nvarchar(50) NULL, Phone nvarchar(50) NULL, Department nvarchar(50) NULL, "
        "Photo Image NULL, RequestGetDays int NULL, Question nvarchar(100) NULL, Answer nvarchar(100) NULL, "
        "Group2 nvarchar(50) NULL, PhoneCode nvarchar(5) NULL, Movil nvarchar(50) NULL, SendEmail bit NULL, "
        "SendSMS bit NULL, Id_Language nvarchar(4) NOT NULL, CONSTRAINT PK_Options PRIMARY KEY (Id_User, Id_Language))");
    sql("INSERT INTO Users (Id_User, UserName, Id_Language) VALUES (1, 'Jefe', 'ES')");
    sql("INSERT INTO Users (Id_User, UserName, Id_Language) VALUES (1, 'Capo', 'FR')");
    sql("INSERT INTO Users (Id_User, UserName, Phone, Id_Language) VALUES (2, 'Anna', '555', 'IT')");
    sql("INSERT INTO Users (Id_User, UserName, Phone, Id_Language) VALUES (2, 'Ana PT', '777', 'PT')");
    sql("INSERT INTO Users (Id_User, UserName, Id_Language) VALUES (3, 'Solo', 'DE')");
    nivel(4);

    EXPECT_EQ(cuenta("Users"), 15);
    EXPECT_EQ(cuenta("Users", "Id_Language NOT IN ('EN', 'ES', 'FR', 'IT', 'PT')"), 0);
    const struct {
        int id;
        const char* idioma;
        const char* nombre;
    } casos[] = {
        {1, "ES", "Administrador"}, {1, "PT", "Administrador"}, {1, "EN", "Administrator"},
        {1, "FR", "Capo"},          {1, "IT", "Jefe"},  // copied from the ES row
        {2, "IT", "Anna"},          {2, "PT", "Ana PT"},
        {2, "ES", "Anna"},          {2, "EN", "Anna"},  // no ES row: the first row, IT
        {3, "ES", "Solo"},          {3, "FR", "Solo"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valor(QString("SELECT UserName FROM Users WHERE Id_User = %1 AND Id_Language = '%2'")
                            .arg(c.id)
                            .arg(c.idioma)),
                  c.nombre)
            << c.id << c.idioma;
    EXPECT_EQ(valor("SELECT Phone FROM Users WHERE Id_User = 2 AND Id_Language = 'PT'"), "777");
    EXPECT_EQ(valor("SELECT Phone FROM Users WHERE Id_User = 2 AND Id_Language = 'FR'"), "555");
}

TEST_F(UpgradeFixture, Package4OverUsersWithAnEmptyLanguageColumn)
{
    // A language column added to the base table leaves every row without a value.
    nivel(3);
    sql("INSERT INTO Users (Id_User, UserName, Phone) VALUES (2, 'Ana', '555')");
    sql("ALTER TABLE Users ADD Id_Language nvarchar(4) NULL");
    sql("INSERT INTO Users (Id_User, UserName, Id_Language) VALUES (3, 'Luis', 'PT')");
    const qint64 usuarios = cuenta("Users");
    nivel(4);

    EXPECT_EQ(cuenta("Users"), 5 * usuarios);
    for (const QString& idioma : kIdiomas) {
        SCOPED_TRACE(idioma.toStdString());
        EXPECT_EQ(valor("SELECT Phone FROM Users WHERE Id_User = 2 AND Id_Language = '" + idioma + "'"), "555");
        EXPECT_EQ(valor("SELECT UserName FROM Users WHERE Id_User = 3 AND Id_Language = '" + idioma + "'"), "Luis");
    }
}

TEST_F(UpgradeFixture, Package4FailsWithoutOneOfTheViewsAndChangesNothing)
{
    nivel(3);
    sql("DROP VIEW viewRequests");
    QString claseEsperada;
    try {
        sql("DROP VIEW viewRequests");
    } catch (const ado::Error& e) {
        claseEsperada = e.className();
    }
    QString msg;
    EXPECT_FALSE(actualiza(7, &msg));
    EXPECT_TRUE(msg.endsWith(" Class." + claseEsperada)) << msg.toStdString();
    EXPECT_EQ(claves(), (QStringList{"PKG-001", "PKG-002", "PKG-003"}));
    EXPECT_FALSE(tieneColumna("Users", "Id_Language"));
    EXPECT_FALSE(tieneColumna("Sis_Language", "Id_Language"));
    EXPECT_FALSE(tieneColumna("Users_TMP", "Id_User"));
    EXPECT_EQ(cuenta("Country"), 216);
    EXPECT_EQ(cuenta("Status"), 14);
    EXPECT_EQ(cuenta("Users"), 1);
}

TEST_F(UpgradeFixture, ViewsGiveTheirRows)
{
    sql("INSERT INTO Users (Id_User, UserName) VALUES (2, 'Ana')");
    nivel(7);
    const QDateTime t(QDate(2024, 5, 1), QTime(9, 30));
    cn->execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent) "
                "VALUES (1, 'Lampara', 10, 2, :U)",
                {true});
    cn->execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent) "
                "VALUES (2, 'Desde la nube', 11, -1, :U)",
                {false});
    for (const auto& [idRs, idReq, idStatus, usuario] :
         {std::tuple{9, 1, 2, 2}, std::tuple{10, 1, 1, 2}, std::tuple{11, 2, 1, -1}})
        cn->execute("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt, Comments, "
                    "Id_UserStatus, UserNameKX) VALUES (:a, :b, :c, :d, 'c', :e, 'kx')",
                    {idRs, idReq, idStatus, t, usuario});

    // Column names as the schema gives them.
    EXPECT_EQ(columnas(filas("SELECT * FROM viewKXRequests WHERE 1 = 0")),
              (QStringList{"Id_Request", "Description", "Id_Req_Status", "Id_User", "Id_Status", "Status_dt",
                           "Id_UserStatus", "Comments", "Urgent", "Status_desc", "User_Name", "Id_Language"}));
    EXPECT_EQ(columnas(filas("SELECT * FROM viewKXRequestStatus WHERE 1 = 0")),
              (QStringList{"Id_Req_Status", "Id_Request", "Status_dt", "Comments", "Id_UserStatus", "UserNameKX",
                           "Status_desc", "User_Status", "Id_Language"}));
    EXPECT_EQ(columnas(filas("SELECT * FROM viewRequests WHERE 1 = 0")),
              (QStringList{"Id_Request", "Description", "StatusDate", "Comments", "Id_Status", "Status", "Id_User",
                           "User", "Admin", "Urgent", "Id_Language"}));
    EXPECT_EQ(columnas(filas("SELECT * FROM viewRequestStatus WHERE 1 = 0")),
              (QStringList{"Id_Req_Status", "Id_Request", "Comments", "Status", "Id_UserStatus", "UserStatus",
                           "Status_dt", "Id_Language"}));

    // viewKXRequests: the current status only, ES/PT/EN only, no cloud request.
    const ado::ResultSet kx = filas("SELECT Id_Request, Id_Req_Status, Status_desc, User_Name, Id_Language, Urgent, "
                                    "Status_dt FROM viewKXRequests ORDER BY Id_Language");
    ASSERT_EQ(kx.rows.size(), 3);
    EXPECT_EQ(kx.rows[0].value(4).toString(), "EN");
    EXPECT_EQ(kx.rows[0].value(2).toString(), "REQUEST REPORTED");
    EXPECT_EQ(kx.rows[1].value(4).toString(), "ES");
    EXPECT_EQ(kx.rows[2].value(4).toString(), "PT");
    for (const ado::Row& r : kx.rows) {
        EXPECT_EQ(r.value(0).toInt(), 1);
        EXPECT_EQ(r.value(1).toInt(), 10);
        EXPECT_EQ(r.value(3).toString(), "Ana");
        EXPECT_TRUE(r.value(5).toBool());
        EXPECT_EQ(r.value(6).toDateTime(), t);
    }

    // viewRequests: the cloud request once, without requester.
    const ado::ResultSet nube = filas("SELECT [User], Id_Language, Status FROM viewRequests WHERE Id_Request = 2");
    ASSERT_EQ(nube.rows.size(), 3);  // one per status language
    for (const ado::Row& r : nube.rows) {
        EXPECT_TRUE(r.value(0).isNull());
        EXPECT_TRUE(r.value(1).isNull());
    }
    // No join matches languages: 5 requester rows x 5 status-user rows x 3 status languages.
    EXPECT_EQ(cuenta("viewRequests", "Id_Request = 1"), 75);

    // viewKXRequestStatus: the status user once per language row, per status language.
    EXPECT_EQ(cuenta("viewKXRequestStatus", "Id_Req_Status = 10"), 15);
    EXPECT_EQ(cuenta("viewKXRequestStatus", "Id_Req_Status = 10 AND Id_Language = 'ES' AND User_Status = 'Ana'"), 5);
    EXPECT_EQ(cuenta("viewKXRequestStatus", "Id_Req_Status = 11"), 3);
    EXPECT_EQ(cuenta("viewKXRequestStatus", "Id_Req_Status = 11 AND User_Status IS NULL"), 3);
    EXPECT_EQ(cuenta("viewKXRequestStatus", "Id_Language IN ('FR', 'IT')"), 0);

    // viewRequestStatus: every record in the status languages.
    EXPECT_EQ(cuenta("viewRequestStatus", "Id_Req_Status = 9"), 15);
    EXPECT_EQ(cuenta("viewRequestStatus", "Id_Req_Status = 11 AND UserStatus IS NULL"), 3);
}
