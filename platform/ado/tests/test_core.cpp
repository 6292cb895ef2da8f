// Connection strings, placeholders, connections, commands and datasets.
#include "AdoTestSupport.h"
#include "SqliteProvider.h"

#include <QFile>

#include <sqlite3.h>

#include <functional>

using adotest::DbTest;
using adotest::expectError;

TEST(ConnectionString, ParsesAsOleDb)
{
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/a/b.mdb;", "data source", "/a/b.mdb"},
        {"  provider = Jet ;  DATA SOURCE =  /x y/z.mdb  ", "Data Source", "/x y/z.mdb"},
        {"Data Source='/a;b/c.mdb';User ID=Admin", "data source", "/a;b/c.mdb"},
        {"Data Source=\"it's;here\";", "Data Source", "it's;here"},
        {"Data Source='it''s';", "Data Source", "it's"},
        {"Data Source=\"say \"\"hi\"\"\";", "Data Source", "say \"hi\""},
        {"a==b=1;", "a=b", "1"},
        {"Data Source=first;data source=second", "Data Source", "second"},
        {";;Mode=Share Deny None;;", "mode", "Share Deny None"},
        {"Jet OLEDB:Database Password=;", "Jet OLEDB:Database Password", ""},
    };
    for (const Case& c : cases) {
        const ado::ConnectionString cs = ado::ConnectionString::parse(QString::fromUtf8(c.text));
        EXPECT_TRUE(cs.contains(QString::fromUtf8(c.key))) << c.text;
        EXPECT_EQ(cs.value(QString::fromUtf8(c.key)).toStdString(), c.value) << c.text;
    }
    EXPECT_EQ(ado::ConnectionString::parse("Provider=P; Data Source=x;").keys(),
              (QStringList{"Provider", "Data Source"}));
    EXPECT_FALSE(ado::ConnectionString::parse("Provider=P").contains("Data Source"));
}

TEST(ConnectionString, RejectsMalformedText)
{
    for (const char* text : {"Data Source='unclosed;", "Data Source='a' b;", "NoEquals;", "=value;"})
        expectError([&] { ado::ConnectionString::parse(QString::fromUtf8(text)); }, "EOleException");
}

TEST(ConnectionString, QuotedValuesRoundTrip)
{
    for (const char* v : {"/plain/path.mdb", "/a;b/c.mdb", "/it's/x.mdb", "/say \"x\"/y.mdb", " lead", "both'\";"}) {
        const QString value = QString::fromUtf8(v);
        const auto cs = ado::ConnectionString::parse("Data Source=" + ado::quoteConnectionValue(value) + ";Mode=1");
        EXPECT_EQ(cs.value("Data Source"), value) << v;
        EXPECT_EQ(cs.value("Mode"), "1") << v;
    }
}

TEST(Placeholders, TurnedIntoPositionalMarks)
{
    struct Case {
        const char* in;
        const char* out;
        QStringList names;
    };
    const Case cases[] = {
        {"INSERT INTO t VALUES(:a, :b)", "INSERT INTO t VALUES(?, ?)", {"a", "b"}},
        {"SELECT * FROM t WHERE x = :v OR y = :v", "SELECT * FROM t WHERE x = ? OR y = ?", {"v", "v"}},
        {"SELECT ':no', \":nor\", [:neither] FROM t WHERE a=:yes", "SELECT ':no', \":nor\", [:neither] FROM t WHERE a=?",
         {"yes"}},
        {"SELECT 'it''s :x' || :y", "SELECT 'it''s :x' || ?", {"y"}},
        {"SELECT a::text, b FROM t -- :c\n WHERE d = :d /* :e */", "SELECT a::text, b FROM t -- :c\n WHERE d = ? /* :e */",
         {"d"}},
        {"SELECT 1", "SELECT 1", {}},
        {"SELECT '10:30' FROM t WHERE z = :Z1", "SELECT '10:30' FROM t WHERE z = ?", {"Z1"}},
    };
    for (const Case& c : cases) {
        QStringList names;
        EXPECT_EQ(ado::toPositional(QString::fromUtf8(c.in), &names).toStdString(), c.out);
        EXPECT_EQ(names, c.names) << c.in;
    }
}

TEST(ConnectionOpen, ProviderChoiceAndClosedUse)
{
    QTemporaryDir dir;
    ado::Connection cn("Provider=SQLOLEDB.1;Data Source=server;Password=secret;");
    const QString msg = expectError([&] { cn.open(); }, "EOleException");
    EXPECT_TRUE(msg.contains("SQLOLEDB.1"));
    EXPECT_FALSE(msg.contains("secret"));
    EXPECT_FALSE(cn.connected());
    expectError([&] { cn.execute("SELECT 1"); }, "EOleException");

    ado::Connection none("Data Source=x");
    expectError([&] { none.open(); }, "EOleException");

    // A provider of our own is found by name, without regard to case.
    bool called = false;
    ado::registerProvider("Test.Provider.1", [&](const ado::ConnectionString& cs) -> std::unique_ptr<ado::Provider> {
        called = cs.value("Data Source") == "x";
        throw ado::Error("EOleException", "refused");
    });
    ado::Connection custom("provider=test.provider.1;Data Source=x");
    EXPECT_EQ(expectError([&] { custom.open(); }, "EOleException"), "refused");
    EXPECT_TRUE(called);
}

TEST_F(DbTest, ExecuteQueryAndParameters)
{
    EXPECT_EQ(cn.execute("CREATE TABLE t (id int NOT NULL, name varchar(20), PRIMARY KEY (id))"), 0);
    EXPECT_EQ(cn.execute("INSERT INTO t (id, name) VALUES (:id, :name)", {1, "uno"}), 1);
    EXPECT_EQ(cn.execute("INSERT INTO t (id, name) VALUES (:id, :name)", {2, "dos"}), 1);
    EXPECT_EQ(cn.execute("UPDATE t SET name = name || '!' "), 2);
    EXPECT_EQ(cn.execute("SELECT * FROM t"), 0);  // not a change
    EXPECT_EQ(cn.execute("DELETE FROM t WHERE id = :a OR id = :a", {7, 2}), 1);  // two marks, two values

    const ado::ResultSet rs = cn.query("SELECT id, name AS Nombre FROM t WHERE id = :id", {1});
    ASSERT_EQ(rs.fields.size(), 2);
    EXPECT_EQ(rs.fields[1].name, "Nombre");
    EXPECT_EQ(rs.fields[1].baseTable, "t");
    EXPECT_EQ(rs.fields[1].baseColumn, "name");
    EXPECT_EQ(rs.fields[1].size, 20);
    EXPECT_EQ(rs.fields[0].type, ado::FieldType::Integer);
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0][1].toString(), "uno!");

    // SQLite's own text is the message.
    EXPECT_TRUE(expectError([&] { cn.execute("INSERT INTO t (id) VALUES (1)"); }, "EOleException").contains("UNIQUE"));
    EXPECT_TRUE(expectError([&] { cn.query("SELECT nope FROM t"); }, "EOleException").contains("no such column"));
    expectError([&] { cn.execute("INSERT INTO t (id) VALUES (:a)", {}); }, "EOleException");
    expectError([&] { cn.execute("INSERT INTO t (id) VALUES (:a)", {1, 2}); }, "EOleException");
    expectError([&] { cn.execute("   "); }, "EOleException");
}

// A probe's failure comes back as false with the database's text; inside a
// transaction it undoes nothing else.
TEST_F(DbTest, TryExecuteReportsInsteadOfRaising)
{
    cn.execute("CREATE TABLE t (id int)");
    cn.beginTrans();
    cn.execute("INSERT INTO t VALUES (1)");
    QString msg;
    EXPECT_TRUE(cn.tryExecute("SELECT Count(*) FROM t", {}, &msg));
    EXPECT_FALSE(cn.tryExecute("SELECT Count(*) FROM nowhere", {}, &msg));
    EXPECT_TRUE(msg.contains("no such table")) << msg.toStdString();
    EXPECT_FALSE(cn.tryExecute(" SELECT nope FROM t WHERE nope IS NULL "));
    EXPECT_FALSE(cn.tryExecute("SELECT \"nope\" FROM t"));  // not taken for a string
    EXPECT_FALSE(cn.tryExecute("INSERT INTO t VALUES (:a)"));
    EXPECT_FALSE(cn.tryExecute("INSERT INTO t VALUES (2); DELETE FROM t"));
    EXPECT_FALSE(cn.tryExecute("ALTER TABLE nowhere ADD CONSTRAINT PK_x PRIMARY KEY (id)"));
    EXPECT_TRUE(cn.inTransaction());
    cn.commitTrans();
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 1);

    cn.close();
    msg.clear();
    EXPECT_FALSE(cn.tryExecute("SELECT 1", {}, &msg));
    EXPECT_FALSE(msg.isEmpty());
}

TEST_F(DbTest, TwoStatementsInOneTextAreRefusedWhole)
{
    cn.execute("CREATE TABLE t (id int)");
    cn.execute("INSERT INTO t VALUES (1);");  // a closing ';' is fine
    cn.execute("INSERT INTO t VALUES (2); -- trailing comment");
    expectError([&] { cn.execute("INSERT INTO t VALUES (3); DELETE FROM t"); }, "EOleException");
    expectError([&] { cn.execute("CREATE TABLE u (a text); DROP TABLE t"); }, "EOleException");
    // The constraint rebuild is no way around it.
    expectError([&] { cn.execute("ALTER TABLE t ADD CONSTRAINT PK_t PRIMARY KEY (id); DROP TABLE t"); },
                "EOleException");
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 2);
    EXPECT_TRUE(cn.provider().primaryKey("t").isEmpty());
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_master WHERE name = 'u'").toInt(), 0);
}

TEST_F(DbTest, TransactionsCommitAndRollBack)
{
    cn.execute("CREATE TABLE t (id int)");
    EXPECT_FALSE(cn.inTransaction());
    cn.beginTrans();
    EXPECT_TRUE(cn.inTransaction());
    expectError([&] { cn.beginTrans(); }, "EOleException");
    cn.execute("INSERT INTO t VALUES (1)");
    cn.rollbackTrans();
    EXPECT_FALSE(cn.inTransaction());
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 0);

    cn.beginTrans();
    cn.execute("INSERT INTO t VALUES (2)");
    expectError([&] { cn.execute("INSERT INTO nowhere VALUES (1)"); }, "EOleException");
    cn.commitTrans();  // a failed statement undoes only itself
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 1);
    expectError([&] { cn.commitTrans(); }, "EOleException");
    cn.rollbackTrans();  // nothing to undo: no error

    // DDL belongs to the transaction too.
    cn.beginTrans();
    cn.execute("CREATE TABLE u (a text)");
    cn.execute("DROP TABLE t");
    cn.rollbackTrans();
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 1);
    expectError([&] { cn.query("SELECT * FROM u"); }, "EOleException");
}

TEST_F(DbTest, TransactionGuardRollsBackUnlessCommitted)
{
    cn.execute("CREATE TABLE t (id int)");
    {
        ado::Transaction tx(cn);
        EXPECT_TRUE(cn.inTransaction());
        cn.execute("INSERT INTO t VALUES (1)");
    }
    EXPECT_FALSE(cn.inTransaction());
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 0);
    try {
        ado::Transaction tx(cn);
        cn.execute("INSERT INTO t VALUES (2)");
        cn.execute("INSERT INTO nowhere VALUES (1)");
        tx.commit();
    } catch (const ado::Error&) {
    }
    EXPECT_FALSE(cn.inTransaction());
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 0);
    {
        ado::Transaction tx(cn);
        cn.execute("INSERT INTO t VALUES (3)");
        tx.commit();
        EXPECT_FALSE(tx.active());
        expectError([&] { tx.commit(); }, "EOleException");
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 1);
    // A second transaction on one connection is refused; the first one stays.
    ado::Transaction outer(cn);
    expectError([&] { ado::Transaction inner(cn); }, "EOleException");
    EXPECT_TRUE(cn.inTransaction());
    // The connection closing under the guard leaves nothing to do.
    cn.close();
    outer.rollback();
    EXPECT_FALSE(outer.active());
}

TEST_F(DbTest, TransactionEndedByTheDatabaseSaysWhy)
{
    cn.execute("CREATE TABLE t (id int, b blob)");
    cn.beginTrans();
    cn.execute("INSERT INTO t VALUES (1, NULL)");
    cn.execute("PRAGMA max_page_count = 1");  // the file may not grow: as good as a full disk
    const QString full = expectError([&] { cn.execute("INSERT INTO t VALUES (2, zeroblob(100000))"); },
                                     "EOleException");
    EXPECT_TRUE(full.contains("full")) << full.toStdString();
    // SQLite has rolled back; what follows must neither commit on its own nor hide the cause.
    EXPECT_TRUE(expectError([&] { cn.execute("INSERT INTO t VALUES (3, NULL)"); }, "EOleException").contains(full));
    EXPECT_TRUE(expectError([&] { cn.commitTrans(); }, "EOleException").contains(full));
    EXPECT_FALSE(cn.inTransaction());
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 0);
    // The connection goes on normally afterwards.
    cn.beginTrans();
    cn.execute("INSERT INTO t VALUES (4, NULL)");
    cn.commitTrans();
    EXPECT_EQ(scalar("SELECT count(*) FROM t").toInt(), 1);
}

TEST_F(DbTest, CommandBindsByPosition)
{
    cn.execute("CREATE TABLE t (a int, b int)");
    ado::Command cmd(&cn);
    cmd.setCommandText("INSERT INTO t (a, b) VALUES (:x, :x)");
    EXPECT_EQ(cmd.parameterNames(), (QStringList{"x", "x"}));
    cmd.setParameter(0, 1);
    cmd.setParameter(1, 2);
    EXPECT_EQ(cmd.execute(), 1);
    expectError([&] { cmd.setParameter(2, 3); }, "EOleException");
    cmd.setCommandText("SELECT a + b FROM t WHERE a = :a");
    cmd.setParameter(0, 1);
    const ado::ResultSet rs = cmd.executeQuery();
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0][0].toInt(), 3);
    EXPECT_EQ(rs.fields[0].type, ado::FieldType::Integer);  // an expression: typed by its value

    ado::Command loose;
    loose.setCommandText("SELECT 1");
    expectError([&] { loose.execute(); }, "EDatabaseError");
}

// Texts of every length around the conversion's word size, ASCII or not, given as
// literals or built strings, read back exactly; equal texts in consecutive rows stay
// separate values; NULL and the empty text stay apart.
TEST_F(DbTest, TextsRoundTripThroughBindAndRead)
{
    cn.execute("CREATE TABLE t (id int NOT NULL, a varchar(40) NULL, PRIMARY KEY (id))");
    const QStringList texts = {
        QStringLiteral("x"),         QStringLiteral("abc"),      QStringLiteral("abcd"),   QStringLiteral("abcdefg"),
        QStringLiteral("abcdefgh"),  QStringLiteral("abcdefghi"), QStringLiteral("abcdefghijklmnopq"),
        QStringLiteral("abcdefghijklmnopq"), QStringLiteral("abcdefghijklmnopz"), QStringLiteral("Ñandú"),
        QStringLiteral("abcdÑ"),     QStringLiteral("aé"),       QStringLiteral("abcdefghé"),
        QString::fromUtf8("ação é ü"), QString::fromUtf8("1234567\u00e9"), QString::fromUtf8("\u4e2d\u6587"),
        QString::fromUtf8("emoji \xF0\x9F\x98\x80!"), QString(), QString(""), QString(""), QStringLiteral("ES"),
        QStringLiteral("ES"), QString(), QStringLiteral("ES"),
    };
    ado::Command cmd(&cn);
    cmd.setCommandText("INSERT INTO t (id, a) VALUES (:id, :a)");
    for (int i = 0; i < texts.size(); ++i) {
        cmd.setParameter(0, i);
        cmd.setParameter(1, texts[i]);
        cmd.execute();
    }
    EXPECT_EQ(scalar("SELECT length(a) FROM t WHERE id = 9").toInt(), 5);  // stored as UTF-8, not bytes of UTF-16
    EXPECT_EQ(scalar("SELECT count(*) FROM t WHERE a = 'ES'").toInt(), 3);

    const ado::ResultSet rs = cn.query("SELECT id, a FROM t ORDER BY id");
    ASSERT_EQ(rs.rows.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        const QVariant& v = rs.rows[i][1];
        EXPECT_EQ(v.isNull(), texts[i].isNull()) << i;
        if (!texts[i].isNull()) {
            EXPECT_EQ(v.typeId(), QMetaType::QString) << i;
            EXPECT_EQ(v.toString(), texts[i]) << i;
        }
    }

    // Changing one of several equal texts changes that row only.
    ado::DataSet ds;
    ds.setConnection(&cn);
    ds.setCommandText("SELECT id, a FROM t ORDER BY id");
    ds.open();
    ASSERT_TRUE(ds.locate("id", 21));
    ds.edit();
    ds.setValue("a", QStringLiteral("PT"));
    ds.post();
    EXPECT_EQ(ds.rows()[20][1].toString(), "ES");
    EXPECT_EQ(ds.rows()[21][1].toString(), "PT");
    EXPECT_EQ(ds.rows()[23][1].toString(), "ES");
    EXPECT_EQ(scalar("SELECT a FROM t WHERE id = 21").toString(), "PT");

    // An expression column takes the type of its first value that is not NULL.
    const ado::ResultSet expr = cn.query("SELECT CASE WHEN id < 2 THEN NULL ELSE id END FROM t ORDER BY id");
    EXPECT_EQ(expr.fields[0].type, ado::FieldType::Integer);
}

// Statements meant to run again stay prepared; one-off ones do not pile up.
TEST_F(DbTest, OnlyStatementsMeantForReuseStayPrepared)
{
    sqlite3* db = dynamic_cast<ado::SqliteProvider&>(cn.provider()).handle();
    auto prepared = [db] {
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
            ++n;
        return n;
    };
    cn.execute("CREATE TABLE t (id int, name varchar(20))");
    EXPECT_EQ(prepared(), 0);
    cn.beginTrans();
    for (int i = 0; i < 20; ++i)
        cn.execute(QStringLiteral("INSERT INTO t VALUES (%1, 'x')").arg(i));
    cn.commitTrans();
    EXPECT_EQ(prepared(), 0);
    for (int i = 0; i < 3; ++i)
        cn.execute("INSERT INTO t (id, name) VALUES (:id, :name)", {i, "p"});
    EXPECT_EQ(prepared(), 1);
    EXPECT_EQ(cn.query("SELECT count(*) FROM t").rows[0][0].toInt(), 23);
    EXPECT_EQ(prepared(), 1);  // a select is kept from its second run on
    EXPECT_EQ(cn.query("SELECT count(*) FROM t").rows[0][0].toInt(), 23);
    EXPECT_EQ(prepared(), 2);

    // A kept statement follows a change of the schema.
    cn.execute("ALTER TABLE t ADD extra int NULL");
    cn.execute("INSERT INTO t (id, name) VALUES (:id, :name)", {9, "q"});
    EXPECT_EQ(cn.query("SELECT count(*) FROM t").rows[0][0].toInt(), 24);
    EXPECT_EQ(scalar("SELECT count(extra) FROM t").toInt(), 0);
}

class DataSetTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cn.execute("CREATE TABLE Users (Id_User int NOT NULL, UserName nvarchar(60) NULL, Administrator bit NULL, "
                   "Photo Image NULL, Born DateTime NULL, Id_Language nvarchar(4) NOT NULL, "
                   "CONSTRAINT PK_Options PRIMARY KEY (Id_User, Id_Language))");
        for (int i = 1; i <= 3; ++i)
            cn.execute("INSERT INTO Users (Id_User, UserName, Administrator, Id_Language) VALUES (:i, :n, :a, 'ES')",
                       {i, QString("user%1").arg(i), i == 1});
        ds.setConnection(&cn);
    }
    ado::DataSet ds;
};

TEST_F(DataSetTest, NewRowHoldsWhatTheDatabaseMadeOfIt)
{
    // A key the database numbers, and defaults: the posted row shows them and can be edited again.
    cn.execute("CREATE TABLE HistEmail (Id_HistEmail integer PRIMARY KEY, Email varchar(50) DEFAULT 'nadie', "
               "Dado datetime DEFAULT '2024-05-06 07:08:09')");
    ado::DataSet h;
    h.setConnection(&cn);
    h.setCommandText("SELECT * FROM HistEmail");
    h.open();
    h.append();
    h.post();
    EXPECT_EQ(h.asInteger("Id_HistEmail"), 1);
    EXPECT_EQ(h.asString("Email"), "nadie");
    EXPECT_EQ(h.asDateTime("Dado"), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    h.edit();
    h.setValue("Email", "ana@example.com");
    h.post();
    EXPECT_EQ(scalar("SELECT Email FROM HistEmail WHERE Id_HistEmail = 1").toString(), "ana@example.com");
    h.deleteRecord();
    EXPECT_EQ(scalar("SELECT count(*) FROM HistEmail").toInt(), 0);

    // A key given by the caller: the defaults come back too.
    cn.execute("ALTER TABLE Users ADD Department nvarchar(50) DEFAULT 'General'");
    ds.setCommandText("SELECT * FROM Users");
    ds.open();
    ds.append();
    ds.setValue("Id_User", 9);
    ds.setValue("Id_Language", "ES");
    ds.post();
    EXPECT_EQ(ds.asString("Department"), "General");
    EXPECT_EQ(ds.value("Id_User").typeId(), QMetaType::LongLong);
}

TEST_F(DataSetTest, NavigatesAndReadsTypedFields)
{
    ds.setCommandText("SELECT * FROM Users ORDER BY Id_User");
    ds.open();
    EXPECT_TRUE(ds.active());
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.asInteger("id_user"), 1);
    EXPECT_EQ(ds.asString("USERNAME"), "user1");
    EXPECT_TRUE(ds.asBoolean("Administrator"));
    EXPECT_EQ(ds.value("Administrator").typeId(), QMetaType::Bool);
    EXPECT_TRUE(ds.isNull("Photo"));
    EXPECT_EQ(ds.fields()[ds.fieldIndex("Photo")].type, ado::FieldType::Blob);
    EXPECT_EQ(ds.fields()[ds.fieldIndex("Born")].type, ado::FieldType::DateTime);

    int seen = 0;
    for (ds.first(); !ds.eof(); ds.next())
        ++seen;
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(ds.recNo(), 2);
    ds.prior();
    EXPECT_EQ(ds.asInteger("Id_User"), 2);
    ds.first();
    ds.prior();
    EXPECT_TRUE(ds.bof());
    ds.last();
    EXPECT_EQ(ds.asInteger("Id_User"), 3);
    EXPECT_FALSE(ds.eof());

    EXPECT_TRUE(ds.locate("UserName", "USER2", true));
    EXPECT_EQ(ds.asInteger("Id_User"), 2);
    EXPECT_FALSE(ds.locate("UserName", "USER3"));
    EXPECT_EQ(ds.asInteger("Id_User"), 2);
    EXPECT_TRUE(ds.locate("Id_User", 3));

    expectError([&] { ds.value("Nope"); }, "EDatabaseError");
    expectError([&] { ds.setValue("UserName", "x"); }, "EDatabaseError");
    expectError([&] { ds.post(); }, "EDatabaseError");

    ds.setCommandText("SELECT * FROM Users WHERE Id_User = -100");
    ds.open();
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.eof() && ds.bof());
    EXPECT_EQ(ds.fieldCount(), 6);
    EXPECT_FALSE(ds.value("UserName").isValid());
    expectError([&] { ds.edit(); }, "EDatabaseError");
    expectError([&] { ds.deleteRecord(); }, "EDatabaseError");
}

TEST_F(DataSetTest, PostsWriteThroughThePrimaryKey)
{
    ds.setCommandText("SELECT * FROM Users WHERE Id_User = -100");
    ds.open();
    ds.append();
    ds.setValue("Id_User", 9);
    ds.setValue("UserName", "nuevo");
    ds.setValue("Administrator", 1);  // stored as Jet's true
    ds.setValue("Photo", QByteArray("\x00\xff", 2));
    ds.setValue("Id_Language", "EN");
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.state(), ado::DataSetState::Browse);
    EXPECT_EQ(scalar("SELECT count(*) FROM Users WHERE Id_User = 9 AND Administrator = -1").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Photo FROM Users WHERE Id_User = 9").toByteArray(), QByteArray("\x00\xff", 2));

    // The key of the row as read locates it, also when the key itself changes.
    ds.setCommandText("SELECT * FROM Users ORDER BY Id_User");
    ds.open();
    ASSERT_TRUE(ds.locate("Id_User", 2));
    ds.edit();
    ds.setValue("UserName", "cambiado");
    ds.setValue("Id_Language", "PT");
    ds.post();
    EXPECT_EQ(scalar("SELECT UserName FROM Users WHERE Id_User = 2 AND Id_Language = 'PT'").toString(), "cambiado");
    EXPECT_EQ(scalar("SELECT count(*) FROM Users WHERE Id_User = 2").toInt(), 1);

    ds.edit();
    ds.setValue("UserName", "descartado");
    ds.cancel();
    EXPECT_EQ(ds.asString("UserName"), "cambiado");

    // Moving while editing posts, as a bound dataset does.
    ds.edit();
    ds.setValue("UserName", "al mover");
    ds.next();
    EXPECT_EQ(scalar("SELECT UserName FROM Users WHERE Id_User = 2").toString(), "al mover");

    ASSERT_TRUE(ds.locate("Id_User", 1));
    ds.deleteRecord();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM Users WHERE Id_User = 1").toInt(), 0);

    // A row changed behind the dataset's back is not found: an error, not a silent no-op.
    cn.execute("DELETE FROM Users WHERE Id_User = 3");
    ASSERT_TRUE(ds.locate("Id_User", 3));
    ds.edit();
    ds.setValue("UserName", "x");
    expectError([&] { ds.post(); }, "EOleException");
    EXPECT_EQ(ds.state(), ado::DataSetState::Edit);
    ds.cancel();
}

TEST_F(DataSetTest, RefusesPostsItCannotPlace)
{
    cn.execute("CREATE TABLE NoKey (a int, b text)");
    cn.execute("INSERT INTO NoKey VALUES (1, 'x')");
    cn.execute("CREATE TABLE Other (Id_User int PRIMARY KEY, Extra text)");
    cn.execute("INSERT INTO Other VALUES (1, 'e')");

    const char* refused[] = {
        "SELECT * FROM NoKey",
        "SELECT u.UserName, o.Extra, u.Id_User, u.Id_Language FROM Users u INNER JOIN Other o ON o.Id_User = u.Id_User",
        "SELECT UserName FROM Users",  // key not selected
    };
    for (const char* sql : refused) {
        ds.setCommandText(sql);
        ds.open();
        ASSERT_FALSE(ds.isEmpty()) << sql;
        ds.edit();
        ds.setValue(ds.fields()[0].name, QVariant());
        expectError([&] { ds.post(); }, "EOleException");
        ds.cancel();
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM NoKey WHERE a IS NULL").toInt(), 0);
}

TEST_F(DataSetTest, ErrorsAUserCanMeetCarryTheirKind)
{
    const auto kindOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ado::Error& e) {
            // The user's text comes first, the engine's text stays whole after it.
            const QString text = ado::kindText(e.kind());
            EXPECT_EQ(e.userMessage(), text.isEmpty() ? e.message() : text + "\n\n" + e.message());
            EXPECT_EQ(e.className(), "EOleException");
            return e.kind();
        }
        ADD_FAILURE() << "no ado::Error raised";
        return ado::ErrorKind::Other;
    };
    ds.setCommandText("SELECT * FROM Users ORDER BY Id_User");
    ds.open();

    // a text wider than its column
    ASSERT_TRUE(ds.locate("Id_User", 1));
    ds.edit();
    ds.setValue("UserName", QString(61, 'x'));
    EXPECT_EQ(kindOf([&] { ds.post(); }), ado::ErrorKind::WidthExceeded);
    ds.cancel();

    // a row deleted behind the dataset's back, for an update and for a delete
    cn.execute("DELETE FROM Users WHERE Id_User IN (2, 3)");
    ASSERT_TRUE(ds.locate("Id_User", 2));
    ds.edit();
    ds.setValue("UserName", "x");
    EXPECT_EQ(kindOf([&] { ds.post(); }), ado::ErrorKind::RowGone);
    ds.cancel();
    ASSERT_TRUE(ds.locate("Id_User", 3));
    EXPECT_EQ(kindOf([&] { ds.deleteRecord(); }), ado::ErrorKind::RowGone);

    // a database that another connection holds
    ado::Connection other(adotest::jetConnectionString(file));
    other.open();
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_EQ(kindOf([&] { cn.execute("DELETE FROM Users"); }), ado::ErrorKind::Locked);
    other.execute("ROLLBACK");

    // a file that is no database, and a plain mistake whose engine text says it all
    const QString junk = dir.filePath("junk.mdb");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'j'));
    f.close();
    EXPECT_EQ(kindOf([&] { ado::Connection(adotest::jetConnectionString(junk)).open(); }), ado::ErrorKind::NotDatabase);
    EXPECT_EQ(kindOf([&] { cn.query("SELECT nothing FROM Users"); }), ado::ErrorKind::Other);
}

// A plain SQLite file of the program's own: made when missing, written as SQLite writes it
// (no application id, DDL as written), defensive; a damaged one fails at its first statement.
TEST(OwnFile, MadeWhenMissingAndWrittenAsPlainSqlite)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("own.db");
    const QString create = "CREATE TABLE t (Id INTEGER PRIMARY KEY, a memo, b bit)";
    {
        ado::SqliteProvider db(file, ado::SqliteFile::OwnFile);
        EXPECT_TRUE(QFile::exists(file));
        ado::Transaction work(db);
        EXPECT_EQ(db.execute(create, {}), 0);
        EXPECT_EQ(db.execute("INSERT OR IGNORE INTO t (Id, a) VALUES (?, ?)", {qint64(3000000000LL), "007"}), 1);
        EXPECT_EQ(db.execute("INSERT OR IGNORE INTO t (Id, a) VALUES (?, ?)", {qint64(3000000000LL), "008"}), 0);
        work.commit();
        const ado::ResultSet rs = db.query("SELECT sql FROM sqlite_master", {});
        ASSERT_EQ(rs.rows.size(), 1);
        EXPECT_EQ(rs.rows[0].value(0).toString(), create) << "stored as written";
        EXPECT_EQ(db.query("PRAGMA application_id", {}).rows.value(0).value(0).toInt(), 0);
        EXPECT_EQ(db.query("PRAGMA journal_mode", {}).rows.value(0).value(0).toString(), "delete");
        // defensive: the schema cannot be written behind SQLite's back
        db.execute("PRAGMA writable_schema = ON", {});
        EXPECT_FALSE(db.tryExecute("UPDATE sqlite_master SET sql = 'x'", {}, nullptr));
    }
    // an empty file is an empty database, as SQLite takes it; the request database refuses it
    const QString empty = dir.filePath("empty.db");
    QFile(empty).open(QIODevice::WriteOnly);
    {
        ado::SqliteProvider db(empty, ado::SqliteFile::OwnFile);
        EXPECT_TRUE(db.query("SELECT name FROM sqlite_master", {}).rows.isEmpty());
    }
    EXPECT_THROW(ado::SqliteProvider{empty}, ado::Error);
}

TEST(OwnFile, ErrorsCarrySqlitesTextAndLeaveTheFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("damaged.db");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, 'x'));
    }
    ado::SqliteProvider db(file, ado::SqliteFile::OwnFile);  // reads nothing yet
    const QString message = expectError([&] { ado::Transaction work(db); }, "EOleException");
    EXPECT_EQ(message, "file is not a database");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(2048, 'x'));
    EXPECT_EQ(expectError([&] { ado::SqliteProvider(dir.filePath("no/such/folder.db"), ado::SqliteFile::OwnFile); },
                          "EOleException"),
              "unable to open database file");
}
