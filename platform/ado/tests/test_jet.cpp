// What the SQLite provider does to behave as the Jet provider.
#include "AdoTestSupport.h"
#include "JetText.h"
#include "SqliteProvider.h"

#include <sqlite3.h>

#include <cstring>

#include <QFile>
#include <QFileInfo>

using adotest::DbTest;
using adotest::expectError;

namespace {

int cmp(const char* a, const char* b)
{
    const int r = ado::jet::compareText(reinterpret_cast<const unsigned char*>(a), int(strlen(a)),
                                        reinterpret_cast<const unsigned char*>(b), int(strlen(b)));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool like(const char* pattern, const char* text, int escape = -1)
{
    return ado::jet::likeMatch(reinterpret_cast<const unsigned char*>(pattern), int(strlen(pattern)),
                               reinterpret_cast<const unsigned char*>(text), int(strlen(text)), escape);
}

}  // namespace

TEST(JetText, ComparesWithoutCaseButWithAccents)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"abc", "ABC", 0},        {"ESPAÑA", "españa", 0}, {"ÉCOLE", "école", 0},  {"é", "e", 1},
        {"e", "é", -1},           {"é", "f", -1},          {"ñ", "o", -1},         {"n", "ñ", -1},
        {"Ab", "abc", -1},        {"", "a", -1},           {"ÀÉÎÕÜ", "àéîõü", 0},  {"Łódź", "łÓDŹ", 0},
        {"ΑΒΓ", "αβγ", 0},        {"ЖУК", "жук", 0},       {"b", "A", 1},          {"résumé", "resume", 1},
        {"cote", "côte", -1},     {"côte", "coté", 1},     {"a\xff", "a\xff", 0},  // malformed bytes: no crash
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cmp(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(cmp(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST(JetText, LikeFoldsCaseKeepsAccents)
{
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    const Case cases[] = {
        {"%ñ%", "ESPAÑA", true}, {"esp_ña", "ESPAÑA", true}, {"ESPA_A", "españa", true},  {"%e%", "café", false},
        {"%É", "café", true},    {"", "", true},            {"%", "", true},             {"_", "", false},
        {"a%b%c", "aXbYc", true}, {"a%b%c", "aXbY", false},  {"%%a", "bbba", true},       {"a*", "abc", false},
        {"a?", "ab", false},     {"a_", "añ", true},        {"%abc", "ababc", true},     {"Z%", "zorro", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(like(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
    EXPECT_TRUE(like("100!%", "100%", '!'));
    EXPECT_FALSE(like("100!%", "1000", '!'));
}

TEST_F(DbTest, TextColumnsCompareSortAndMatchAsJet)
{
    cn.execute("CREATE TABLE Country (IdCountry int NOT NULL, CountryName varchar (50) NULL, Memo1 memo, "
               "Code char(6), Note text, PRIMARY KEY ( IdCountry ) )");
    const char* names[] = {"ESPAÑA", "españa", "Espana", "ÉCOLE", "ecole", "zeta", "Alfa"};
    int id = 0;
    for (const char* n : names)
        cn.execute("INSERT INTO Country (IdCountry, CountryName, Memo1, Code, Note) VALUES (:i, :n, :n, :n, :n)",
                   {++id, QString::fromUtf8(n), QString::fromUtf8(n), QString::fromUtf8(n), QString::fromUtf8(n)});
    for (const char* col : {"CountryName", "Memo1", "Code", "Note"}) {
        const QString c = QString::fromLatin1(col);
        EXPECT_EQ(scalar("SELECT count(*) FROM Country WHERE " + c + " = 'españa'").toInt(), 2) << col;
        EXPECT_EQ(scalar("SELECT count(*) FROM Country WHERE " + c + " = 'école'").toInt(), 1) << col;
        EXPECT_EQ(scalar("SELECT count(*) FROM Country WHERE " + c + " LIKE '%ÑA'").toInt(), 2) << col;
        EXPECT_EQ(scalar("SELECT count(*) FROM Country WHERE " + c + " LIKE 'e_pa%'").toInt(), 3) << col;
        EXPECT_EQ(scalar("SELECT count(*) FROM Country WHERE " + c + " IN ('ALFA', 'Zeta')").toInt(), 2) << col;
    }
    QStringList order;
    for (const ado::Row& r : cn.query("SELECT CountryName FROM Country ORDER BY CountryName, IdCountry").rows)
        order << r[0].toString();
    EXPECT_EQ(order, (QStringList{"Alfa", "ecole", "ÉCOLE", "Espana", "ESPAÑA", "españa", "zeta"}));

    // A unique key follows the same rule.
    cn.execute("CREATE TABLE Sis_Language (Id_Language nvarchar(4) NOT NULL, CONSTRAINT PK_Sis_Language PRIMARY KEY (Id_Language))");
    cn.execute("INSERT INTO Sis_Language VALUES ('ES')");
    expectError([&] { cn.execute("INSERT INTO Sis_Language VALUES ('es')"); }, "EOleException");

    // Columns added later get the rule too, also when the table is named in another case.
    cn.execute("ALTER TABLE country ADD Movil Varchar(50) NULL");
    cn.execute("UPDATE Country SET Movil = CountryName");
    EXPECT_EQ(scalar("SELECT count(*) FROM Country WHERE Movil = 'ESPAÑA'").toInt(), 2);
    const QString ddl = scalar("SELECT sql FROM sqlite_master WHERE name = 'Country'").toString();
    EXPECT_EQ(ddl.count("COLLATE JETTEXT"), 5) << ddl.toStdString();

    // Literals go through the same like().
    EXPECT_EQ(scalar("SELECT 'ÑU' LIKE 'ñu'").toInt(), 1);
}

TEST_F(DbTest, BooleansAreJetTrue)
{
    cn.execute("CREATE TABLE Request (Id_Request int NOT NULL, Urgent bit, RepairNotice BIT NULL, PRIMARY KEY (Id_Request))");
    cn.execute("INSERT INTO Request VALUES (:a, :b, :c)", {1, true, false});
    cn.execute("INSERT INTO Request VALUES (:a, :b, :c)", {2, false, QVariant()});
    EXPECT_EQ(scalar("SELECT count(*) FROM Request WHERE Urgent = -1").toInt(), 1);
    const ado::ResultSet rs = cn.query("SELECT Urgent, RepairNotice, Urgent AS U FROM Request ORDER BY Id_Request");
    EXPECT_EQ(rs.fields[0].type, ado::FieldType::Boolean);
    EXPECT_EQ(rs.fields[2].type, ado::FieldType::Boolean);
    EXPECT_EQ(rs.rows[0][0], QVariant(true));
    EXPECT_EQ(rs.rows[0][1], QVariant(false));
    EXPECT_EQ(rs.rows[1][0], QVariant(false));
    EXPECT_FALSE(rs.rows[1][1].isValid());
}

TEST_F(DbTest, DateTimesAreFixedWidthText)
{
    cn.execute("CREATE TABLE kxservicepack (spClave varchar(15) NOT NULL, spDate DateTime NULL, d2 date, t3 TIME, "
               "PRIMARY KEY (spClave))");
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9, 450));
    cn.execute("INSERT INTO kxservicepack (spClave, spDate, d2, t3) VALUES (:k, :d, :e, :f)",
               {"PKG-001", when, QDate(2023, 12, 31), QTime(23, 0)});
    cn.execute("INSERT INTO kxservicepack (spClave, spDate) VALUES (:k, :d)", {"PKG-002", QDate(2024, 1, 2)});
    EXPECT_EQ(scalar("SELECT spDate || '|' || typeof(spDate) || '|' || d2 FROM kxservicepack WHERE spClave = 'PKG-001'").toString(),
              "2024-03-05 07:08:09|text|2023-12-31 00:00:00");
    EXPECT_EQ(scalar("SELECT spDate FROM kxservicepack WHERE spClave = 'PKG-002'"),
              QVariant(QDateTime(QDate(2024, 1, 2), QTime(0, 0))));

    cn.execute("CREATE VIEW v AS SELECT spClave AS k, spDate AS Status_dt, t3 FROM kxservicepack");
    const ado::ResultSet rs = cn.query("SELECT * FROM (SELECT Status_dt, t3 FROM v) ORDER BY Status_dt DESC");
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(rs.fields[0].type, ado::FieldType::DateTime);
    EXPECT_EQ(rs.rows[0][0], QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))));
    EXPECT_EQ(rs.rows[0][1], QVariant(QDateTime(QDate(1899, 12, 30), QTime(23, 0))));

    // An expression has no declared type; MIN over text dates gives their text.
    EXPECT_EQ(scalar("SELECT MIN(spDate) FROM kxservicepack").toString(), "2024-01-02 00:00:00");
}

TEST_F(DbTest, TextWiderThanItsColumnIsRefused)
{
    cn.execute("CREATE TABLE Request (Id_Request int NOT NULL, Description varchar(255) NULL, Code nchar (2), "
               "Comments memo, PRIMARY KEY (Id_Request))");
    cn.execute("ALTER TABLE Request ADD Movil Varchar(5) NULL");
    const QString fits(255, u'ñ');
    cn.execute("INSERT INTO Request VALUES (1, :d, 'ab', :m, '12345')", {fits, QString(100000, u'x')});
    struct Case {
        const char* sql;
        QVariant value;
        const char* column;
    };
    const Case cases[] = {
        {"INSERT INTO Request (Id_Request, Description) VALUES (2, :v)", QString(256, u'x'), "Description"},
        {"UPDATE Request SET Description = :v", QString(100000000, u'x'), "Description"},
        {"UPDATE Request SET Code = :v", QString("abc"), "Code"},
        {"UPDATE Request SET Movil = :v", QString("123456"), "Movil"},
    };
    for (const Case& c : cases) {
        const QString msg = expectError([&] { cn.execute(c.sql, {c.value}); }, "EOleException");
        EXPECT_TRUE(msg.contains(QString("'%1'").arg(c.column))) << msg.toStdString();
    }
    EXPECT_EQ(scalar("SELECT Description FROM Request").toString(), fits);
    EXPECT_EQ(scalar("SELECT count(*) FROM Request").toInt(), 1);
    // The table rebuild keeps the rule.
    cn.execute("ALTER TABLE Request ADD CONSTRAINT UQ_Code UNIQUE (Code)");
    expectError([&] { cn.execute("UPDATE Request SET Code = 'abc'"); }, "EOleException");
}

TEST_F(DbTest, RealValuesBeyondTheirColumnAreClearErrors)
{
    cn.execute("CREATE TABLE Users (Id_User int NOT NULL, Dias int, Alta datetime)");
    cn.execute("INSERT INTO Users VALUES (1, 2.0, NULL)");
    EXPECT_EQ(scalar("SELECT Dias FROM Users").toLongLong(), 2);
    for (const char* sql : {"UPDATE Users SET Dias = 1e300", "UPDATE Users SET Dias = -9.3e18",
                            "UPDATE Users SET Dias = NULL, Alta = 1e300", "UPDATE Users SET Alta = -1e7"}) {
        cn.execute(sql);
        const QString msg = expectError([&] { cn.query("SELECT Id_User, Dias, Alta FROM Users"); }, "EOleException");
        EXPECT_TRUE(msg.contains("out of range")) << sql << ": " << msg.toStdString();
    }
    cn.execute("UPDATE Users SET Dias = -9.2e18, Alta = 2.5");
    const ado::ResultSet rs = cn.query("SELECT Dias, Alta FROM Users");
    EXPECT_EQ(rs.rows[0][0].toLongLong(), qint64(-9.2e18));
    EXPECT_EQ(rs.rows[0][1].toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
}

TEST_F(DbTest, JetTypesKeepTheirValues)
{
    cn.execute("CREATE TABLE Users (Id_User int NOT NULL, Comments memo, Photo Image NULL, Foto1 OLEObject NULL, "
               "Bin LONGBINARY, PRIMARY KEY (Id_User))");
    cn.execute("INSERT INTO Users VALUES (1, :m, :p, :f, :b)", {"007", QString("0012"), QByteArray(""), QVariant()});
    const ado::ResultSet rs = cn.query("SELECT Comments, Photo, Foto1, Bin FROM Users");
    EXPECT_EQ(rs.rows[0][0], QVariant(QString("007")));
    EXPECT_EQ(rs.rows[0][1].toByteArray(), QByteArray("0012"));
    EXPECT_EQ(rs.fields[1].type, ado::FieldType::Blob);
    EXPECT_EQ(rs.rows[0][2].typeId(), QMetaType::QByteArray);
    EXPECT_TRUE(rs.rows[0][2].toByteArray().isEmpty());
    EXPECT_FALSE(rs.rows[0][2].toByteArray().isNull());  // empty, not NULL
    EXPECT_FALSE(rs.rows[0][3].isValid());

    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    all = all.repeated(300);
    cn.execute("UPDATE Users SET Photo = :p", {all});
    EXPECT_EQ(scalar("SELECT Photo FROM Users").toByteArray(), all);
    EXPECT_EQ(scalar("SELECT typeof(Photo) || typeof(Comments) FROM Users").toString(), "blobtext");
}

TEST_F(DbTest, ConnectionSettingsAreJetSafe)
{
    EXPECT_EQ(scalar("PRAGMA foreign_keys").toInt(), 1);
    EXPECT_EQ(scalar("PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(scalar("PRAGMA synchronous").toInt(), 2);
    cn.execute("CREATE TABLE p (id int PRIMARY KEY)");
    cn.execute("CREATE TABLE c (id int, pid int REFERENCES p (id))");
    expectError([&] { cn.execute("INSERT INTO c VALUES (1, 5)"); }, "EOleException");
    // A double-quoted name that does not exist is an error, not a string.
    expectError([&] { cn.query("SELECT \"missing\" FROM p"); }, "EOleException");
}

class AddConstraintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (const char* sql : {
                 "CREATE TABLE Sis_Language (Id_Language nvarchar(4) NOT NULL, Description nvarchar(50) NOT NULL)",
                 "CREATE TABLE Status (Id_Status int NOT NULL, Description nvarchar(90), Id_Language nvarchar(4) NOT NULL)",
                 "CREATE INDEX ixStatusDesc ON Status (Description)",
                 "CREATE TRIGGER trStatus AFTER INSERT ON Status BEGIN UPDATE Status SET Description = upper(Description) "
                 "WHERE rowid = new.rowid; END",
                 "CREATE VIEW viewStatus AS SELECT Status.Description AS Status_desc, Sis_Language.Description AS Lang "
                 "FROM Status INNER JOIN Sis_Language ON Status.Id_Language = Sis_Language.Id_Language",
                 "INSERT INTO Sis_Language VALUES ('ES', 'ESPAÑOL')",
                 "INSERT INTO Status VALUES (1, 'reportada', 'ES')",
             })
            cn.execute(sql);
    }
};

TEST_F(AddConstraintTest, RebuildsTheTableInsideTheTransaction)
{
    cn.beginTrans();
    cn.execute("ALTER TABLE Sis_Language ADD CONSTRAINT PK_Sis_Language PRIMARY KEY (Id_Language)");
    cn.execute("ALTER TABLE Status ADD CONSTRAINT FK_SisLanguage_Status FOREIGN KEY (Id_Language) REFERENCES "
               "Sis_Language (Id_Language), CONSTRAINT PK_Status PRIMARY KEY (Id_Status, Id_Language)");
    EXPECT_TRUE(cn.inTransaction());
    cn.commitTrans();

    EXPECT_EQ(cn.provider().primaryKey("status"), (QStringList{"Id_Status", "Id_Language"}));
    EXPECT_EQ(cn.provider().primaryKey("Sis_Language"), (QStringList{"Id_Language"}));
    EXPECT_EQ(scalar("SELECT Status_desc || '/' || Lang FROM viewStatus").toString(), "REPORTADA/ESPAÑOL");
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name IN ('ixStatusDesc', 'trStatus')").toInt(), 2);
    cn.execute("INSERT INTO Status VALUES (2, 'leida', 'ES')");
    EXPECT_EQ(scalar("SELECT Description FROM Status WHERE Id_Status = 2").toString(), "LEIDA");  // trigger is back
    expectError([&] { cn.execute("INSERT INTO Status VALUES (1, 'dup', 'es')"); }, "EOleException");
    expectError([&] { cn.execute("INSERT INTO Status VALUES (3, 'x', 'XX')"); }, "EOleException");
    EXPECT_EQ(scalar("PRAGMA defer_foreign_keys").toInt(), 0);

    // An empty table keeps its index and gets its key as well.
    cn.execute("CREATE TABLE Vacia (a int NOT NULL, b varchar(10))");
    cn.execute("CREATE INDEX ixVacia ON Vacia (b)");
    cn.execute("ALTER TABLE Vacia ADD CONSTRAINT PK_Vacia PRIMARY KEY (a)");
    EXPECT_EQ(cn.provider().primaryKey("Vacia"), (QStringList{"a"}));
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'ixVacia'").toInt(), 1);
    cn.execute("INSERT INTO Vacia VALUES (1, 'x')");
    expectError([&] { cn.execute("INSERT INTO Vacia VALUES (1, 'y')"); }, "EOleException");
}

TEST_F(AddConstraintTest, FailuresLeaveTheTableAsItWas)
{
    // Rows that break the new key: the statement fails, the table keeps its rows and shape.
    cn.execute("INSERT INTO Status VALUES (1, 'otra', 'ES')");
    cn.beginTrans();
    cn.execute("INSERT INTO Status VALUES (5, 'en la transaccion', 'ES')");
    expectError([&] { cn.execute("ALTER TABLE Status ADD CONSTRAINT PK_Status PRIMARY KEY (Id_Status, Id_Language)"); },
                "EOleException");
    expectError([&] { cn.execute("ALTER TABLE Status ADD CONSTRAINT FK_S FOREIGN KEY (Id_Status) REFERENCES Sis_Language (Id_Language)"); },
                "EOleException");
    expectError([&] { cn.execute("ALTER TABLE Nowhere ADD CONSTRAINT PK PRIMARY KEY (a)"); }, "EOleException");
    EXPECT_TRUE(cn.inTransaction());
    EXPECT_EQ(scalar("SELECT count(*) FROM Status").toInt(), 3);  // the transaction's own row is still there
    EXPECT_TRUE(cn.provider().primaryKey("Status").isEmpty());
    cn.rollbackTrans();
    EXPECT_EQ(scalar("SELECT count(*) FROM Status").toInt(), 2);
    EXPECT_EQ(scalar("SELECT count(*) FROM viewStatus").toInt(), 2);

    // Outside a transaction the rebuild is a transaction of its own.
    cn.execute("DELETE FROM Status WHERE Description = 'OTRA'");
    cn.execute("ALTER TABLE Status ADD CONSTRAINT PK_Status PRIMARY KEY (Id_Status, Id_Language)");
    EXPECT_FALSE(cn.inTransaction());
    EXPECT_EQ(cn.provider().primaryKey("Status").size(), 2);

    // A rolled-back rebuild is undone whole.
    cn.beginTrans();
    cn.execute("ALTER TABLE Sis_Language ADD CONSTRAINT PK_Sis_Language PRIMARY KEY (Id_Language)");
    cn.rollbackTrans();
    EXPECT_TRUE(cn.provider().primaryKey("Sis_Language").isEmpty());
}

TEST_F(AddConstraintTest, FailureBeforeTheRebuildStartsLeavesNoTransaction)
{
    // The rebuild's first own statement is refused: the transaction it began must not stay open.
    sqlite3* db = static_cast<ado::SqliteProvider&>(cn.provider()).handle();
    sqlite3_set_authorizer(
        db,
        [](void*, int action, const char* name, const char*, const char*, const char*) {
            return action == SQLITE_PRAGMA && name && std::strcmp(name, "defer_foreign_keys") == 0 ? SQLITE_DENY
                                                                                                   : SQLITE_OK;
        },
        nullptr);
    expectError([&] { cn.execute("ALTER TABLE Sis_Language ADD CONSTRAINT PK_Sis_Language PRIMARY KEY (Id_Language)"); },
                "EOleException");
    EXPECT_FALSE(cn.inTransaction());
    sqlite3_set_authorizer(db, nullptr, nullptr);
    cn.execute("ALTER TABLE Sis_Language ADD CONSTRAINT PK_Sis_Language PRIMARY KEY (Id_Language)");
    EXPECT_EQ(cn.provider().primaryKey("Sis_Language"), (QStringList{"Id_Language"}));
}

class OpenFailureTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString openError(const QString& path)
    {
        ado::Connection cn(adotest::jetConnectionString(path));
        const QString msg = expectError([&] { cn.open(); }, "EOleException");
        EXPECT_FALSE(cn.connected());
        return msg;
    }
    QTemporaryDir dir;
};

TEST_F(OpenFailureTest, MissingAndForeignFilesAreClearErrors)
{
    const QString missing = dir.filePath("Requests.mdb");
    EXPECT_TRUE(openError(missing).contains("Could not find file"));
    EXPECT_FALSE(QFile::exists(missing));  // never created by an open

    QByteArray jet("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    jet.append(QByteArray(2048, '\x11'));
    EXPECT_TRUE(openError(write("jet.mdb", jet)).contains("Jet"));
    EXPECT_TRUE(openError(write("text.mdb", "this is not a database\n")).contains("Unrecognized database format"));
    EXPECT_TRUE(openError(write("empty.mdb", {})).contains("Unrecognized database format"));
    QByteArray fakeHeader("SQLite format 3\0", 16);
    fakeHeader.append(QByteArray(4096, '\xAB'));
    EXPECT_FALSE(openError(write("damaged.mdb", fakeHeader)).isEmpty());
    EXPECT_FALSE(openError(dir.path()).isEmpty());
    EXPECT_EQ(QFile(dir.filePath("empty.mdb")).size(), 0);  // left untouched
}

TEST_F(OpenFailureTest, CreateRefusesAnExistingFile)
{
    const QString path = write("Requests.mdb", "keep me");
    expectError([&] { ado::createJetDatabase(path); }, "EOleException");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    expectError([&] { ado::createJetDatabase(dir.filePath("no/such/folder/x.mdb")); }, "EOleException");

    // A link whose target is missing is an existing name too: nothing is made where it points.
    const QString link = dir.filePath("linked.mdb");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.mdb"), link));
    expectError([&] { ado::createJetDatabase(link); }, "EOleException");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere.mdb")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    const QString fresh = dir.filePath("fresh.mdb");
    ado::createJetDatabase(fresh);
    ado::Connection cn(adotest::jetConnectionString(fresh));
    cn.open();
    EXPECT_EQ(cn.query("SELECT count(*) FROM sqlite_master").rows[0][0].toInt(), 0);
}

TEST_F(OpenFailureTest, FileLockedPastTheTimeout)
{
    const QString path = dir.filePath("locked.mdb");
    ado::createJetDatabase(path);
    ado::Connection holder(adotest::jetConnectionString(path));
    holder.open();
    holder.execute("CREATE TABLE t (a int)");
    holder.execute("BEGIN EXCLUSIVE");
    holder.execute("INSERT INTO t VALUES (1)");
    EXPECT_TRUE(openError(path).contains("locked"));
    holder.rollbackTrans();
}
