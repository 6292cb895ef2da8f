// The SQLOLEDB.1 provider: the string it hands to each driver, and a real session on MariaDB.
#include "MariaDbTestServer.h"
#include "SqlOleDb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using kxtest::MariaDbTestServer;

ado::ConnectionString oleDb(const QString& text) { return ado::ConnectionString::parse(text); }

template <class F>
ado::Error errorOf(F&& f)
{
    try {
        f();
    } catch (const ado::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no ado::Error raised";
    return ado::Error({}, {});
}

TEST(SqlOleDbString, MappedForEachDriver)
{
    struct Case {
        const char* driver;
        const char* oleDb;
        const char* odbc;
    };
    const Case cases[] = {
        {"FreeTDS",
         "Provider=SQLOLEDB.1;Password=P;Persist Security Info=True;User ID=U;Initial Catalog=C;Data Source=db.example.com;",
         "Driver={FreeTDS};Server={db.example.com};Database={C};UID={U};PWD={P};TDS_Version=7.4;ClientCharset=UTF-8"},
        {"FreeTDS", "Provider=SQLOLEDB.1;Password=a}b};User ID=U;Data Source= 10.0.0.5 , 1433 ",
         "Driver={FreeTDS};Server={10.0.0.5};Port=1433;UID={U};PWD={a}b}};TDS_Version=7.4;ClientCharset=UTF-8"},
        {"MariaDB Unicode", "Provider=SQLOLEDB.1;Password='p;w}x{';User ID=u};Initial Catalog=c;Data Source=127.0.0.1,3306",
         "Driver={MariaDB Unicode};Server={127.0.0.1};Port=3306;Database={c};UID={u}}};PWD={p;w}}x{};OPTION=2;CHARSET=utf8mb4"},
        {"Some Driver", "Provider=SQLOLEDB.1;Password=x}y;Data Source=h",
         "Driver={Some Driver};Server={h};PWD={x}}y}"},
    };
    for (const Case& c : cases) {
        ado::SqlOleDbOptions options;
        options.driver = QString::fromUtf8(c.driver);
        EXPECT_EQ(ado::odbcConnectionString(oleDb(QString::fromUtf8(c.oleDb)), options).toStdString(), c.odbc)
            << c.oleDb;
    }
}

TEST(SqlOleDbString, RefusesWhatADriverCannotRead)
{
    struct Case {
        const char* driver;
        QString oleDb;
        const char* inMessage;
    };
    const Case cases[] = {
        {"FreeTDS", "Provider=SQLOLEDB.1;Password='ab};c';Data Source=h", "Password"},
        {"MariaDB Unicode", "Provider=SQLOLEDB.1;User ID=x.DSN;Data Source=h", "User ID"},
        {"MariaDB Unicode", QStringLiteral("Provider=SQLOLEDB.1;Password=a") + QChar(0) + "b;Data Source=h", "NUL"},
        {"FreeTDS", "Provider=SQLOLEDB.1;Data Source=h,99999", "port"},
        {"FreeTDS", "Provider=SQLOLEDB.1;Data Source=h,abc", "port"},
        {"FreeTDS", "Provider=SQLOLEDB.1;Password=x", "server"},
        {"", "Provider=SQLOLEDB.1;Data Source=h", "driver"},
        {"Bad};Driver", "Provider=SQLOLEDB.1;Data Source=h", "Driver"},
        // ODBC cuts a longer string: the driver would then log in without the given user
        {"MariaDB Unicode", "Provider=SQLOLEDB.1;Initial Catalog=" + QString(65600, u'c') + ";User ID=u;Data Source=h",
         "32767"},
        {"FreeTDS", "Provider=SQLOLEDB.1;User ID=" + QString(32700, u'u') + ";Data Source=h", "32767"},
    };
    for (const Case& c : cases) {
        ado::SqlOleDbOptions options;
        options.driver = QString::fromUtf8(c.driver);
        const ado::Error e = errorOf([&] { ado::odbcConnectionString(oleDb(c.oleDb), options); });
        EXPECT_EQ(e.className(), "EOleException");
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.inMessage), Qt::CaseInsensitive))
            << c.oleDb.toStdString() << ": " << e.message().toStdString();
    }
}

// One server for every test of this binary.
class OdbcSession : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "kxodbc_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        ado::SqlOleDbOptions options;
        options.driver = MariaDbTestServer::odbcDriver();
        options.loginTimeoutSeconds = 2;
        ado::registerSqlOleDbProvider(options);
    }

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(server().start(&error)) << error.toStdString();
    }

    static MariaDbTestServer& server() { return MariaDbTestServer::shared(); }

    static int counter;
    kxtest::MariaDbLogin newDatabase(const QString& password = {})
    {
        QString error;
        const auto login = server().createDatabase(QStringLiteral("odbc_%1_%2").arg(getpid()).arg(++counter), &error,
                                                   password);
        EXPECT_TRUE(login.valid()) << error.toStdString();
        return login;
    }
};
int OdbcSession::counter = 0;

TEST_F(OdbcSession, CredentialsWithEveryDelimiterLogIn)
{
    const QString password = QStringLiteral("p}a;s{s'\"= \\x}");
    const auto login = newDatabase(password);
    ado::Connection cn(server().oleDbConnectionString(login));
    cn.open();
    const ado::ResultSet rs = cn.query("SELECT DATABASE(), CURRENT_USER()");
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0][0].toString(), login.database);
    EXPECT_TRUE(rs.rows[0][1].toString().startsWith(login.user + "@"));

    // the login sees its own database alone
    const ado::ResultSet dbs = cn.query("SHOW DATABASES");
    QStringList names;
    for (const auto& r : dbs.rows)
        names << r[0].toString();
    EXPECT_EQ(names, (QStringList{"information_schema", login.database}));
}

TEST_F(OdbcSession, FailedLoginIsAnOleErrorWithoutThePassword)
{
    auto login = newDatabase();
    login.password = QStringLiteral("Wrong-Secret-123");
    ado::Connection cn(server().oleDbConnectionString(login));
    const ado::Error e = errorOf([&] { cn.open(); });
    EXPECT_EQ(e.className(), "EOleException");
    EXPECT_FALSE(e.message().isEmpty());
    EXPECT_FALSE(e.message().contains("Wrong-Secret-123")) << e.message().toStdString();
    EXPECT_FALSE(cn.connected());
}

TEST_F(OdbcSession, CloudColumnsComeBackTyped)
{
    const auto login = newDatabase();
    QString error;
    ASSERT_TRUE(server().sql(login.database,
                             "CREATE TABLE Hist_7 (Id_Solicitud BIGINT PRIMARY KEY, Descripcion VARCHAR(250), "
                             "Urgente SMALLINT, Solicitante VARCHAR(60), Comentarios LONGTEXT, Foto1 LONGBLOB);",
                             &error))
        << error.toStdString();
    ado::Connection cn(server().oleDbConnectionString(login));
    cn.open();
    QByteArray photo(200 * 1024, '\0');
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 131) & 0xff);
    const qint64 big = 5000000000LL;
    cn.execute("INSERT INTO Hist_7 VALUES (:a, :b, :c, :d, :e, :f)",
               {big, QStringLiteral("Fuga ñ €"), 1, QStringLiteral("Ana"), QStringLiteral("Комментарий 𝄞 ñ"), photo});
    cn.execute("INSERT INTO Hist_7 VALUES (:a, :b, :c, :d, :e, :f)", {qint64(2), "x", QVariant(), "y", "", QByteArray("")});
    cn.execute("INSERT INTO Hist_7 VALUES (3, 'z', 2, 'w', NULL, NULL)");

    const ado::ResultSet rs = cn.query("SELECT * FROM Hist_7 ORDER BY Id_Solicitud ASC ");
    ASSERT_EQ(rs.fields.size(), 6);
    const ado::FieldType expected[] = {ado::FieldType::Integer, ado::FieldType::Text, ado::FieldType::Integer,
                                       ado::FieldType::Text,    ado::FieldType::Text, ado::FieldType::Blob};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(rs.fields[i].type, expected[i]) << rs.fields[i].name.toStdString();
    EXPECT_EQ(rs.fields[0].name, "Id_Solicitud");
    ASSERT_EQ(rs.rows.size(), 3);
    EXPECT_EQ(rs.rows[2][0].toLongLong(), big);
    EXPECT_EQ(rs.rows[2][1].toString(), QStringLiteral("Fuga ñ €"));
    EXPECT_EQ(rs.rows[2][4].toString(), QStringLiteral("Комментарий 𝄞 ñ"));
    EXPECT_EQ(rs.rows[2][5].toByteArray(), photo);
    EXPECT_TRUE(rs.rows[0][2].isNull());
    EXPECT_FALSE(rs.rows[0][5].isNull());  // empty and NULL stay apart
    EXPECT_TRUE(rs.rows[0][5].toByteArray().isEmpty());
    EXPECT_TRUE(rs.rows[1][4].isNull());
    EXPECT_TRUE(rs.rows[1][5].isNull());

    ado::DataSet ds;
    ds.setConnection(&cn);
    ds.setCommandText("SELECT * FROM Hist_7 ORDER BY Id_Solicitud ASC ");
    ds.open();
    ds.last();
    EXPECT_EQ(ds.asInteger("id_solicitud"), big);
    EXPECT_EQ(ds.asBytes("FOTO1"), photo);
}

// What a latin1 column can hold of a text: its characters up to U+00FF.
QString Latin1Of(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.unicode() <= 0xff)
            out += c;
    return out;
}

// Texts travel whole both ways, embedded NULs and all, whether the mobile side wrote them or
// the layer bound them; the server holds exactly the bytes of the text.
TEST_F(OdbcSession, TextsTravelWholeWithTheirNuls)
{
    const auto login = newDatabase();
    ASSERT_TRUE(server().sql(login.database, "CREATE TABLE t (id INT PRIMARY KEY, v VARCHAR(250), m LONGTEXT, "
                                             "l VARCHAR(60) CHARACTER SET latin1)"));
    ado::Connection cn(server().oleDbConnectionString(login));
    cn.open();
    const QString longText = QString(QChar(0)) + QString(100000, u'é') + QChar(0) + u'z';  // longer than one piece
    const QString cases[] = {QStringLiteral("antes") + QChar(0) + QStringLiteral("después"), QString(QChar(0)),
                             QStringLiteral("a") + QChar(0) + u'b' + QChar(0), QStringLiteral("x"), QString(""),
                             QStringLiteral("𝄞") + QChar(0) + QStringLiteral("Ω")};
    int id = 0;
    for (const QString& text : cases) {
        const QString latin = Latin1Of(text);
        // as the mobile side writes it, and bound by the layer
        ASSERT_TRUE(server().sql(login.database, QStringLiteral("INSERT INTO t VALUES (%1, %2, %2, %3)")
                                                     .arg(++id)
                                                     .arg(kxtest::sqlLiteral(text), kxtest::sqlLiteral(latin))));
        cn.execute("INSERT INTO t VALUES (:i, :v, :m, :l)", {++id, text, text, latin});
        for (int row : {id - 1, id}) {
            EXPECT_EQ(server().scalar(login.database, QStringLiteral("SELECT CONCAT(LENGTH(v), ' ', LENGTH(l)) "
                                                                     "FROM t WHERE id = %1").arg(row)),
                      QStringLiteral("%1 %2").arg(text.toUtf8().size()).arg(latin.toLatin1().size()))
                << row;
        }
    }
    cn.execute("INSERT INTO t VALUES (:i, :v, :m, :l)", {++id, "", longText, ""});

    const ado::ResultSet rs = cn.query("SELECT v, m, l FROM t ORDER BY id");
    ASSERT_EQ(rs.rows.size(), id);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QString latin = Latin1Of(cases[i]);
        for (int row : {2 * i, 2 * i + 1}) {
            EXPECT_EQ(rs.rows[row][0].toString(), cases[i]) << row;
            EXPECT_EQ(rs.rows[row][1].toString(), cases[i]) << row;
            EXPECT_EQ(rs.rows[row][2].toString(), latin) << row;
            EXPECT_FALSE(rs.rows[row][1].isNull()) << row;
        }
    }
    EXPECT_EQ(rs.rows.last()[1].toString(), longText);
}

TEST_F(OdbcSession, RowsAffectedAndTransactions)
{
    const auto login = newDatabase();
    ASSERT_TRUE(server().sql(login.database, "CREATE TABLE t (id BIGINT PRIMARY KEY, v INT) ENGINE=InnoDB;"
                                             "INSERT INTO t VALUES (1, 1), (2, 2), (3, 3);"));
    ado::Connection cn(server().oleDbConnectionString(login));
    cn.open();
    EXPECT_EQ(cn.execute(" DELETE FROM t WHERE id = 1 "), 1);
    EXPECT_EQ(cn.execute(" DELETE FROM t WHERE id = 1 "), 0);
    EXPECT_EQ(cn.execute("UPDATE t SET v = 2 WHERE id = 2"), 1);  // matched, though unchanged

    cn.beginTrans();
    EXPECT_TRUE(cn.inTransaction());
    EXPECT_EQ(cn.execute("DELETE FROM t WHERE id = 2"), 1);
    EXPECT_EQ(server().scalar(login.database, "SELECT COUNT(*) FROM t"), "2");  // not yet visible outside
    cn.rollbackTrans();
    EXPECT_FALSE(cn.inTransaction());
    EXPECT_EQ(server().scalar(login.database, "SELECT COUNT(*) FROM t"), "2");
    cn.beginTrans();
    cn.execute("DELETE FROM t WHERE id = 2");
    cn.commitTrans();
    EXPECT_EQ(server().scalar(login.database, "SELECT COUNT(*) FROM t"), "1");

    const ado::Error e = errorOf([&] { cn.query("SELECT * FROM missing_table"); });
    EXPECT_EQ(e.className(), "EOleException");
    EXPECT_TRUE(e.message().contains("missing_table")) << e.message().toStdString();
    EXPECT_EQ(cn.provider().primaryKey("t"), QStringList{"id"});
}

// A port that accepts connections and never answers: the login timeout ends the wait.
TEST_F(OdbcSession, ServerThatNeverAnswersTimesOut)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(s, 8), 0);
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);

    for (const char* driver : {"FreeTDS"}) {  // the cloud's driver; MariaDB's bounds only the TCP connect
        ado::SqlOleDbOptions options;
        options.driver = QString::fromLatin1(driver);
        options.loginTimeoutSeconds = 1;
        ado::registerSqlOleDbProvider(options);
        ado::Connection cn(QStringLiteral("Provider=SQLOLEDB.1;Password=x;User ID=u;Initial Catalog=c;"
                                          "Data Source=127.0.0.1,%1;").arg(port));
        QElapsedTimer t;
        t.start();
        const ado::Error e = errorOf([&] { cn.open(); });
        EXPECT_EQ(e.className(), "EOleException") << driver;
        // without the login timeout the driver waits for ever; a loaded machine takes longer
        // than the 1 s asked for, never a minute
        EXPECT_LT(t.elapsed(), 60000) << driver;
    }
    close(s);
    SetUpTestSuite();  // the MariaDB driver again for the other tests
}

}  // namespace
