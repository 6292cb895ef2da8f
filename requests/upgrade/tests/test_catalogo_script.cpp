// The country catalogue and the text of the multilingual script: no database needed.
#include "PaisesKX.h"
#include "modDataBusinessADOActualizaSOL.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>

using Motor = TDataBusinessADOActualizaSOL;

namespace {

struct PaisEsperado {
    int id;
    const char* codigo;
    const char* telefono;
    const char* nombreES;
    const char* nombreEN;
};

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

TEST(CatalogoPaises, WellKnownEntriesAndTheExceptions)
{
    const PaisEsperado casos[] = {
        {1, "MX", "0052", "MEXICO", "MEXICO"},
        {5, "DE", "0049", "ALEMANIA", "GERMANY"},
        {13, "AR", "0054", "ARGENTINA", "ARGENTINA"},
        {32, "BR", "0055", "BRASIL", "BRAZIL"},
        {43, "CN", "0086", "CHINA", "CHINA"},
        {60, "EG", "0020", "EGIPTO", "EGYPT"},
        {65, "ES", "0034", "ESPAÑA", "SPAIN"},
        {72, "FR", "0033", "FRANCIA", "FRANCE"},
        {92, "IN", "0091", "INDIA", "INDIA"},
        {113, "JP", "0081", "JAPON", "JAPAN"},
        {162, "PT", "0351", "PORTUGAL", "PORTUGAL"},
        {165, "GB", "0044", "REINO UNIDO", "UNITED KINGDOM"},
        {167, "ZA", "0027", "REPUBLICA DE SUDAFRICA", "SOUTH AFRICA"},
        {173, "RU", "0007", "RUSIA", "RUSSIAN FEDERATION"},
        {192, "CH", "0041", "SUIZA", "SWITZERLAND"},
        // North American Numbering Plan: "1" and the area code, or 0001.
        {8, "AI", "1264", "ANGUILLA", "ANGUILLA"},
        {112, "JM", "1876", "JAMAICA", "JAMAICA"},
        {176, "AS", "1684", "SAMOA AMERICANA", "AMERICAN SAMOA"},
        {201, "TT", "1868", "TRINIDAD Y TOBAGO", "TRINIDADTOBAGO"},
        {40, "CA", "0001", "CANADA", "CANADA"},
        {66, "US", "0001", "ESTADOS UNIDOS", "UNITED STATES"},
        {163, "PR", "0001", "PUERTO RICO", "PUERTO RICO (US)"},
        {168, "DO", "0001", "REPUBLICA DOMINICANA", "DOMINICAN REPUBLIC"},
        // Shared codes.
        {45, "VA", "0039", "CIUDAD DEL VATICANO (SANTA SEDE)", "VATICAN CITY STATE"},
        {111, "IT", "0039", "ITALIA", "ITALY"},
        {9, "AQ", "0672", "ANTARTIDA", "ANTARCTICA"},
        {100, "CC", "0672", "ISLAS DE COCOS O KEELING", "COCOS (KEELING) ISL."},
        {103, "MP", "0670", "ISLAS MARIANAS DEL NORTE", "NORTHERN MARIANA ISL."},
        {198, "TP", "0670", "TIMOR ORIENTAL", "EAST TIMOR"},
        // Withdrawn codes, the three-digit prefix, the implementer's entry.
        {11, "AN", "0599", "ANTILLAS NEERLANDESAS", "NETHERLAND ANTILLES"},
        {214, "YU", "0381", "YUGOSLAVIA", "YUGOSLAVIA"},
        {117, "LA", "856", "LAOS", "LAOS"},
        {49, "CD", "0243", "CONGO REPUBLICA DEMOCRATICA DEL", nullptr},
        {216, "ZW", "0263", "ZIMBABWE", "ZIMBABWE"},
    };
    for (const PaisEsperado& c : casos) {
        SCOPED_TRACE(c.id);
        const paiseskx::Entrada* p = paiseskx::entrada(c.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, c.id);
        EXPECT_STREQ(p->codigo, c.codigo);
        EXPECT_STREQ(p->telefono, c.telefono);
        EXPECT_EQ(Motor::NombrePais(c.id, "ES"), u8(c.nombreES));
        if (c.nombreEN) {
            EXPECT_EQ(Motor::NombrePais(c.id, "EN"), u8(c.nombreEN));
        }
    }
}

TEST(CatalogoPaises, InvariantsOfTheData)
{
    QSet<QString> nombresES, nombresEN, codigos;
    QMap<QString, QList<int>> porTelefono;
    static const QRegularExpression codigo(QStringLiteral("^[A-Z]{2}$"));
    static const QRegularExpression telefono(QStringLiteral("^[0-9]{4}$"));
    for (int id = 1; id <= paiseskx::NumPaises; ++id) {
        SCOPED_TRACE(id);
        const paiseskx::Entrada* p = paiseskx::entrada(id);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->id, id);
        const QString es = u8(p->nombreES), en = u8(p->nombreEN);
        for (const QString& nombre : {es, en}) {
            EXPECT_FALSE(nombre.isEmpty());
            EXPECT_LE(nombre.size(), 50);
            EXPECT_EQ(nombre, nombre.toUpper());
            EXPECT_FALSE(nombre.contains('\''));
            for (QChar ch : nombre) {
                if (ch.unicode() > 127) {
                    EXPECT_EQ(es, u8("ESPAÑA"));
                }
            }
        }
        nombresES << es;
        nombresEN << en;
        codigos << QString::fromLatin1(p->codigo);
        EXPECT_TRUE(codigo.match(QString::fromLatin1(p->codigo)).hasMatch());
        if (id != 117) {
            EXPECT_TRUE(telefono.match(QString::fromLatin1(p->telefono)).hasMatch()) << p->telefono;
        }
        porTelefono[QString::fromLatin1(p->telefono)] << id;
    }
    EXPECT_EQ(nombresES.size(), 216);
    EXPECT_EQ(nombresEN.size(), 216);
    EXPECT_EQ(codigos.size(), 216);

    QMap<QString, QList<int>> repetidos;
    for (auto it = porTelefono.cbegin(); it != porTelefono.cend(); ++it)
        if (it.value().size() > 1)
            repetidos.insert(it.key(), it.value());
    const QMap<QString, QList<int>> esperados = {
        {"0001", {40, 66, 163, 168}}, {"0039", {45, 111}}, {"0670", {103, 198}}, {"0672", {9, 100}}};
    EXPECT_EQ(repetidos, esperados);
    EXPECT_EQ(paiseskx::entrada(0), nullptr);
    EXPECT_EQ(paiseskx::entrada(217), nullptr);
}

TEST(CatalogoPaises, NombrePaisByLanguageCode)
{
    for (int id = 1; id <= 216; ++id)
        ASSERT_EQ(Motor::NombrePais(id, "ES"), Motor::NombrePais(id, "PT")) << id;
    EXPECT_EQ(Motor::NombrePais(49, "EN").size() <= 50, true);
    for (const char* idioma : {"es", "En", "FR", "IT", ""})
        EXPECT_TRUE(Motor::NombrePais(65, idioma).isEmpty()) << idioma;
    for (int indice : {0, 217, -1})
        for (const char* idioma : {"ES", "PT", "EN"})
            EXPECT_TRUE(Motor::NombrePais(indice, idioma).isEmpty()) << indice << idioma;
}

TEST(ScriptMultilenguaje, StatementSplitting)
{
    struct Caso {
        QStringList lineas;
        QStringList sentencias;
    };
    const Caso casos[] = {
        {{"SELECT 1", "FROM t", "GO", "DROP TABLE t", "GO"}, {"SELECT 1 FROM t", "DROP TABLE t"}},
        {{"A", "go", "B", "Go"}, {"A", "B"}},                // upper-cased before the comparison
        {{"A", " GO", "GO"}, {"A  GO"}},                     // no trimming
        {{"A", "GO", "GO", "B", "GO"}, {"A", "GO B"}},       // the line after a GO opens a statement
        {{"A", "GO", "B"}, {"A"}},                           // no GO, no statement
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Motor::SentenciasDeScript(c.lineas), c.sentencias) << c.lineas.join('|').toStdString();
}

namespace {

QStringList sentencias(const Motor::EstadoMultilenguaje& estado)
{
    QStringList lineas;
    Motor::GeneraScriptMultilenguaje(estado, lineas);
    return Motor::SentenciasDeScript(lineas);
}

}  // namespace

TEST(ScriptMultilenguaje, LinesAndStatementCount)
{
    for (bool conSisLanguage : {false, true}) {
        Motor::EstadoMultilenguaje estado;
        estado.existeSisLanguage = conSisLanguage;
        QStringList lineas;
        Motor::GeneraScriptMultilenguaje(estado, lineas);
        ASSERT_FALSE(lineas.isEmpty());
        EXPECT_EQ(lineas.last(), "GO");
        EXPECT_NE(lineas.first(), "GO");
        for (int i = 1; i < lineas.size(); ++i)
            ASSERT_FALSE(lineas[i] == "GO" && lineas[i - 1] == "GO") << i;
        EXPECT_EQ(lineas.count("GO"), conSisLanguage ? 747 : 746);
        EXPECT_EQ(Motor::SentenciasDeScript(lineas).size(), conSisLanguage ? 747 : 746);
    }
}

TEST(ScriptMultilenguaje, StatementOrder)
{
    Motor::EstadoMultilenguaje estado;
    estado.existeSisLanguage = true;
    const QStringList s = sentencias(estado);
    // Runs of statements, in script order: how many, and how each begins.
    const QList<QPair<int, QString>> tramos = {
        {1, "CREATE TABLE KXServicePack_TMP"}, {1, "CREATE TABLE Country_TMP"},
        {1, "CREATE TABLE Options_TMP"},       {1, "CREATE TABLE Users_TMP"},
        {1, "INSERT INTO KXServicePack_TMP"},  {1, "INSERT INTO Country_TMP"},
        {1, "INSERT INTO Options_TMP"},        {1, "INSERT INTO Users_TMP"},
        {1, "DROP TABLE Status"},              {1, "DROP TABLE kxservicepack"},
        {1, "DROP TABLE Country"},             {1, "DROP TABLE Options"},
        {1, "DROP TABLE Users"},               {1, "DROP TABLE Sis_Language"},
        {1, "CREATE TABLE Status ("},          {1, "CREATE TABLE kxservicepack ("},
        {1, "CREATE TABLE Country ("},         {1, "CREATE TABLE Options ("},
        {1, "CREATE TABLE Users ("},           {1, "CREATE TABLE Sis_Language ("},
        {1, "ALTER TABLE Sis_Language ADD CONSTRAINT PK_Sis_Language"},
        {1, "ALTER TABLE Status ADD"},         {1, "ALTER TABLE kxservicepack ADD"},
        {1, "ALTER TABLE Country ADD"},        {1, "ALTER TABLE Options ADD"},
        {1, "ALTER TABLE Users ADD"},          {1, "DROP VIEW viewKXRequests"},
        {1, "DROP VIEW viewKXRequestStatus"},  {1, "DROP VIEW viewRequests"},
        {1, "DROP VIEW viewRequestStatus"},    {1, "CREATE VIEW viewKXRequests "},
        {1, "CREATE VIEW viewKXRequestStatus "}, {1, "CREATE VIEW viewRequests "},
        {1, "CREATE VIEW viewRequestStatus "}, {1, "INSERT INTO Sis_Language (Id_Language, Description) VALUES ('EN'"},
        {1, "INSERT INTO Sis_Language (Id_Language, Description) VALUES ('ES'"},
        {1, "INSERT INTO Sis_Language (Id_Language, Description) VALUES ('FR'"},
        {1, "INSERT INTO Sis_Language (Id_Language, Description) VALUES ('IT'"},
        {1, "INSERT INTO Sis_Language (Id_Language, Description) VALUES ('PT'"},
        {42, "INSERT INTO Status "},           {1, "INSERT INTO Users "},
        {3, "UPDATE Users SET UserName"},      {1, "INSERT INTO Options "},
        {648, "INSERT INTO Country "},         {9, "INSERT INTO kxservicepack "},
        {1, "DROP TABLE KXServicePack_TMP"},   {1, "DROP TABLE Country_TMP"},
        {1, "DROP TABLE Options_TMP"},         {1, "DROP TABLE Users_TMP"},
    };
    int i = 0;
    for (const auto& [cuantas, inicio] : tramos)
        for (int k = 0; k < cuantas; ++k, ++i) {
            ASSERT_LT(i, s.size());
            ASSERT_TRUE(s[i].startsWith(inicio)) << i << ": " << s[i].toStdString();
        }
    EXPECT_EQ(i, s.size());

    // Status ids 1..14 per language ES, PT, EN; countries 1..216 per language.
    EXPECT_TRUE(s[39].contains("VALUES (1, 'SOLICITUD REPORTADA', 'ES')")) << s[39].toStdString();
    EXPECT_TRUE(s[39 + 14 + 7].contains("VALUES (8, 'LEMBRETE', 'PT')")) << s[60].toStdString();
    EXPECT_TRUE(s[39 + 41].contains("VALUES (14, 'MESSAGE (SMS) SENT', 'EN')"));
    const int paises = 39 + 42 + 1 + 3 + 1;
    EXPECT_TRUE(s[paises].contains("SELECT 1, 'MEXICO', CountryCode, PhoneCode, 'ES' FROM Country_TMP WHERE "
                                   "IdCountry = 1"));
    EXPECT_TRUE(s[paises + 216 + 64].contains(u8("SELECT 65, 'ESPAÑA', CountryCode, PhoneCode, 'PT'")));
    EXPECT_TRUE(s[paises + 432 + 64].contains("SELECT 65, 'SPAIN', CountryCode, PhoneCode, 'EN'"));
    EXPECT_TRUE(s[paises + 647].contains("WHERE IdCountry = 216"));
    // Packages 1 to 3: Spanish descriptions in ES only.
    EXPECT_TRUE(s[paises + 648].contains(u8("'Incorporado el envío de correos electrónicos.', 'ES'")));
    EXPECT_TRUE(s[paises + 648 + 3].contains("MIN(spDate), '', 'PT' FROM KXServicePack_TMP WHERE spClave = "
                                             "'PKG-001'"));
}

TEST(ScriptMultilenguaje, ProbedLanguageColumnsNarrowTheCopies)
{
    struct Caso {
        bool kxsp, country, options, users;
    };
    for (const Caso& c : {Caso{false, false, false, false}, Caso{true, false, true, false},
                          Caso{false, true, false, true}, Caso{true, true, true, true}}) {
        Motor::EstadoMultilenguaje estado;
        estado.kxservicepackConIdioma = c.kxsp;
        estado.countryConIdioma = c.country;
        estado.optionsConIdioma = c.options;
        estado.usersConIdioma = c.users;
        const QStringList s = sentencias(estado);
        ASSERT_EQ(s.size(), 746);
        const QString soloES = "WHERE Id_Language = 'ES'";
        EXPECT_EQ(s[4].endsWith(soloES), c.kxsp);
        EXPECT_EQ(s[5].endsWith(soloES), c.country);
        EXPECT_EQ(s[6].endsWith(soloES), c.options);
        EXPECT_FALSE(s[7].contains("WHERE"));  // every user row is copied
        EXPECT_EQ(s[7].contains("Id_Language"), c.users);
    }
}
