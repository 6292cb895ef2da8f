// soapKX as its clients meet it: the real program on 127.0.0.1, spoken to over HTTP.
#include "GuardCases.h"
#include "SoapKxTestServer.h"

#include "Ado.h"
#include "DataPacket.h"
#include "SoapTypes.h"
#include "modCreaBaseSolicitudes.h"
#include "soapIAppServerSOAPProxy.h"
#include "soapIsoapdmKX9Proxy.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

using namespace soapkx_test;

namespace {

const int kMode = SOAP_C_UTFSTRING | SOAP_IO_KEEPALIVE;

// One client of the interface and of the providers, on its own keep-alive connections.
class Client {
public:
    explicit Client(const SoapKxTestServer& server)
        : interfaceUrl_(server.interfaceUrl().toStdString()), providersUrl_(server.soapUrl().toStdString()),
          kx(kMode), as(kMode)
    {
        kx.soap_endpoint = interfaceUrl_.c_str();
        as.soap_endpoint = providersUrl_.c_str();
    }
    QString fault(struct soap* s) const { return QString::fromUtf8(soap_fault_string(s)); }

    // rows of a provider; a failure carries the fault text
    bool records(const char* provider, const QString& sql, ado::ResultSet* rows, QString* error)
    {
        as__AS_USCOREGetRecordsResponse r;
        if (as.AS_USCOREGetRecords(provider, sql.toStdString(), r) != SOAP_OK) {
            *error = fault(as.soap);
            return false;
        }
        if (rows)
            *rows = ado::decodeResultSet(kxsoap::fromBinary(r.Data));
        as.destroy();
        return true;
    }

    bool nuevaSol(const QString& description, const QByteArray& photo = {}, bool* result = nullptr)
    {
        bool ok = false;
        const ns__TSOAPAttachment foto = kxsoap::attachment(kx.soap, photo, "foto1");
        const int rc = kx.Nueva_USCORESOL(-1, description.toStdString(), "Ana Pérez", "Comentario ñ", true, false, true,
                                          !photo.isEmpty(),
                                          kxsoap::toXsdDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
                                          foto, ok);
        kx.destroy();
        if (result)
            *result = ok;
        return rc == SOAP_OK;
    }

private:
    std::string interfaceUrl_;
    std::string providersUrl_;

public:
    IsoapdmKX9Proxy kx;
    IAppServerSOAPProxy as;
};

QByteArray fileHash(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A raw HTTP exchange, for what the SOAP proxies cannot send.
QByteArray http(int port, const QByteArray& request)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray answer;
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        write(s, request.constData(), size_t(request.size())) == request.size()) {
        char buffer[4096];
        pollfd p{s, POLLIN, 0};
        while (poll(&p, 1, 5000) > 0) {
            const ssize_t n = read(s, buffer, sizeof buffer);
            if (n <= 0)
                break;
            answer.append(buffer, n);
        }
    }
    close(s);
    return answer;
}

class SoapKxServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dbFile = dir.filePath("Requests.mdb");
        QString msg;
        ASSERT_TRUE(CreateRequestsDatabase(dbFile, "clave", msg)) << qPrintable(msg);
        ASSERT_TRUE(server.start(dbFile, &msg, extraArguments(), dir.filePath("soapKX.log"))) << qPrintable(msg);
        client = std::make_unique<Client>(server);
        bool upToDate = false;
        ASSERT_EQ(client->kx.UpdateDB_USCOREStructure(upToDate), SOAP_OK) << qPrintable(client->fault(client->kx.soap));
        ASSERT_TRUE(upToDate) << qPrintable(server.logText());
    }

    virtual QStringList extraArguments() const { return {}; }

    std::unique_ptr<ado::Connection> connect() const
    {
        auto cn = std::make_unique<ado::Connection>(
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;").arg(ado::quoteConnectionValue(dbFile)));
        cn->open();
        return cn;
    }
    qint64 count(const QString& sql) const
    {
        const ado::ResultSet rs = connect()->query(sql);
        return rs.rows.isEmpty() ? -1 : rs.rows.first().value(0).toLongLong();
    }

    // Rows for the providers: a history, a user with mobile history, a request in
    // status 1 by user 1, the mail account.
    void addRows()
    {
        auto cn = connect();
        cn->execute("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (1, 1, 'a@x.es')");
        cn->execute("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (2, 1, 'b@x.es')");
        cn->execute("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (3, 2, 'c@x.es')");
        cn->execute("INSERT INTO Users (Id_User, UserName, Id_Language) VALUES (2, 'Luis', 'ES')");
        cn->execute("INSERT INTO Users (Id_User, UserName, Id_Language) VALUES (2, 'Luis', 'EN')");
        cn->execute("INSERT INTO HistMovil (Id_HistMovil, Id_User, Name) VALUES (1, 2, 'Luis')");
        cn->execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent) "
                    "VALUES (1, 'Fuga de agua', 1, 1, :u)",
                    {true});
        cn->execute("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt, Comments, "
                    "Id_UserStatus, UserNameKX, StatusType) VALUES (1, 1, 1, :d, 'x', 1, 'Ana', 1)",
                    {QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))});
        cn->execute("INSERT INTO kxsmtp (Idsmtp, Servidor, Usuario, Pwd, Puerto) VALUES (1, 's', 'u', 'p', 25)");
    }

    QTemporaryDir dir;
    QString dbFile;
    SoapKxTestServer server;
    std::unique_ptr<Client> client;
};

}  // namespace

TEST_F(SoapKxServerTest, AnswersItsIdentityAndBringsTheDatabaseUpToDate)
{
    std::string guid;
    ASSERT_EQ(client->kx.ServiceGUID(guid), SOAP_OK);
    EXPECT_EQ(QString::fromStdString(guid), SoapKxTestServer::defaultServiceGuid());
    // SetUp already asked for the upgrade: every package in ES, PT and EN.
    EXPECT_EQ(count("SELECT Count(*) FROM kxservicepack"), 21);
    EXPECT_EQ(count("SELECT Count(*) FROM kxservicepack WHERE spClave = 'PKG-007'"), 3);
    // a second call finds nothing to do
    bool again = false;
    ASSERT_EQ(client->kx.UpdateDB_USCOREStructure(again), SOAP_OK);
    EXPECT_TRUE(again);
}

TEST_F(SoapKxServerTest, ServesTheWsdlForTheHostAskedForAndNothingElse)
{
    const QByteArray wsdl = http(server.port(), "GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.0\r\n"
                                                "Host: kx.example:8081\r\n\r\n");
    EXPECT_TRUE(wsdl.startsWith("HTTP/1.1 200") || wsdl.startsWith("HTTP/1.0 200")) << wsdl.left(200).constData();
    EXPECT_TRUE(wsdl.contains("location=\"http://kx.example:8081/soapKX.exe/soap/IsoapdmKX9\""))
        << wsdl.constData();
    EXPECT_TRUE(wsdl.contains("IsoapdmKX9service"));

    // a Host that is no host name does not reach the document
    const QByteArray odd = http(server.port(), "GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.0\r\n"
                                               "Host: a\"><x y=\"\r\n\r\n");
    EXPECT_FALSE(odd.contains("<x y")) << odd.constData();

    for (const QByteArray& request :
         {QByteArray("GET /soapKX.exe/wsdl/Other HTTP/1.0\r\nHost: h\r\n\r\n"),
          QByteArray("GET /etc/passwd HTTP/1.0\r\nHost: h\r\n\r\n"),
          QByteArray("POST /other HTTP/1.0\r\nHost: h\r\nContent-Type: text/xml\r\nContent-Length: 10\r\n\r\n<a></a>   ")}) {
        const QByteArray answer = http(server.port(), request);
        EXPECT_TRUE(answer.contains(" 404 ")) << request.constData() << "\n" << answer.constData();
    }
}

TEST_F(SoapKxServerTest, DeclaredOperationsThatNoProgramCallsAnswerAFault)
{
    std::string text;
    EXPECT_NE(client->kx.Servicename(text), SOAP_OK);
    EXPECT_TRUE(client->fault(client->kx.soap).contains("Servicename"));
    int id = 0;
    EXPECT_NE(client->kx.GetNextRequestId(id), SOAP_OK);
    bool ok = true;
    EXPECT_NE(client->kx.SetRequestUrgent(1, true, ok), SOAP_OK);
    EXPECT_NE(client->kx.InsertHistEmail(1, "x@y.z", ok), SOAP_OK);
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail"), 0);
}

TEST_F(SoapKxServerTest, ProvidersRunEveryTextTheProgramsSend)
{
    addRows();
    for (const ProviderText& c : acceptedTexts()) {
        QString error;
        ado::ResultSet rows;
        EXPECT_TRUE(client->records(c.provider, c.sql, &rows, &error))
            << c.provider << ": " << qPrintable(c.sql) << "\n  -> " << qPrintable(error);
    }
    // the poll's join: one row for the request, with the Spanish status text and the requester
    ado::ResultSet rows;
    QString error;
    ASSERT_TRUE(client->records("dspViewSolicitudes", pollJoin(kPollWhere), &rows, &error)) << qPrintable(error);
    ASSERT_EQ(rows.rows.size(), 1);
    ASSERT_EQ(rows.fields.size(), 14);
    EXPECT_EQ(rows.fields[10].name, "Status_desc");
    EXPECT_EQ(rows.rows[0][10].toString(), "SOLICITUD REPORTADA");
    EXPECT_EQ(rows.rows[0][11].toString(), "Administrador");
    EXPECT_EQ(rows.rows[0][8].toBool(), true);

    ASSERT_TRUE(client->records("dspKXHistEmail", "SELECT * FROM HistEmail  WHERE Id_User = 1  ORDER BY Email ",
                                &rows, &error));
    ASSERT_EQ(rows.rows.size(), 2);
}

TEST_F(SoapKxServerTest, RefusesEveryOtherStatementAndChangesNothing)
{
    addRows();
    const QByteArray before = fileHash(dbFile);
    for (const ProviderText& c : refusedTexts()) {
        QString error;
        EXPECT_FALSE(client->records(c.provider, c.sql, nullptr, &error)) << c.provider << ": " << qPrintable(c.sql);
        EXPECT_FALSE(error.isEmpty());
    }
    for (const QString& where : refusedDeleteConditions()) {
        bool ok = true;
        EXPECT_NE(client->kx.DeleteHistEmail(where.toStdString(), ok), SOAP_OK) << qPrintable(where);
    }
    EXPECT_EQ(fileHash(dbFile), before);
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail"), 3);
    EXPECT_EQ(count("SELECT Count(*) FROM Users"), 7);
}

TEST_F(SoapKxServerTest, DeletesHistoryAndUsersAsRequsersAsks)
{
    addRows();
    bool ok = false;
    ASSERT_EQ(client->kx.DeleteHistEmail(" WHERE Id_HistEmail = 2", ok), SOAP_OK);
    EXPECT_TRUE(ok);
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail WHERE Id_User = 1"), 1);
    ASSERT_EQ(client->kx.DeleteHistEmail(" WHERE Id_User = 1", ok), SOAP_OK);
    EXPECT_TRUE(ok);
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail"), 1);

    ASSERT_EQ(client->kx.DeleteUser(2, ok), SOAP_OK);
    EXPECT_TRUE(ok);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 2"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail WHERE Id_User = 2"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM HistMovil"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 1"), 5);
}

TEST_F(SoapKxServerTest, DeleteUserIsAllOrNothing)
{
    addRows();
    connect()->execute("DROP TABLE HistMovil");
    bool ok = true;
    ASSERT_EQ(client->kx.DeleteUser(2, ok), SOAP_OK);
    EXPECT_FALSE(ok);
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail WHERE Id_User = 2"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 2"), 2);
}

TEST_F(SoapKxServerTest, NuevaSolStoresTheRequestAndItsFirstStatus)
{
    addRows();
    const QByteArray photo = QByteArray::fromHex("ffd8ffe000104a464946000101") + QByteArray(3000, '\0') + "end";
    bool stored = false;
    ASSERT_TRUE(client->nuevaSol("Luz fundida", photo, &stored)) << qPrintable(client->fault(client->kx.soap));
    ASSERT_TRUE(stored) << qPrintable(server.logText());
    ASSERT_TRUE(client->nuevaSol("Sin foto", {}, &stored));
    ASSERT_TRUE(stored);

    const ado::ResultSet r = connect()->query(
        "SELECT Id_Request, Description, Id_Req_Status, Id_User, Urgent, RepairNotice, EsMovilizer, Foto1 "
        "FROM Request WHERE Id_Request > 1 ORDER BY Id_Request");
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0][0].toInt(), 2);  // largest + 1
    EXPECT_EQ(r.rows[0][1].toString(), "Luz fundida");
    EXPECT_EQ(r.rows[0][2].toInt(), 2);
    EXPECT_EQ(r.rows[0][3].toInt(), -1);
    EXPECT_TRUE(r.rows[0][4].toBool());
    EXPECT_FALSE(r.rows[0][5].toBool());
    EXPECT_TRUE(r.rows[0][6].toBool());
    EXPECT_EQ(r.rows[0][7].toByteArray(), photo);
    EXPECT_TRUE(r.rows[1][7].isNull());

    const ado::ResultSet st = connect()->query(
        "SELECT Id_Request, Id_Status, Status_dt, Comments, Id_UserStatus, UserNameKX, StatusType "
        "FROM Request_Status WHERE Id_Req_Status = 2");
    ASSERT_EQ(st.rows.size(), 1);
    EXPECT_EQ(st.rows[0][0].toInt(), 2);
    EXPECT_EQ(st.rows[0][1].toInt(), 1);
    EXPECT_EQ(st.rows[0][2].toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(st.rows[0][3].toString(), "Comentario ñ");
    EXPECT_EQ(st.rows[0][4].toInt(), -1);
    EXPECT_EQ(st.rows[0][5].toString(), "Ana Pérez");
    EXPECT_EQ(st.rows[0][6].toInt(), 1);

    // HayFoto without a photo part is not stored; a date that is none is a fault
    ns__TSOAPAttachment none = kxsoap::attachment(client->kx.soap, {}, "foto1");
    bool ok = true;
    ASSERT_EQ(client->kx.Nueva_USCORESOL(-1, "x", "y", "z", false, false, true, true,
                                         kxsoap::toXsdDateTime(QDateTime::currentDateTime()), none, ok),
              SOAP_OK);
    EXPECT_FALSE(ok);
    EXPECT_NE(client->kx.Nueva_USCORESOL(-1, "x", "y", "z", false, false, true, false, "ayer", none, ok), SOAP_OK);
    EXPECT_EQ(count("SELECT Count(*) FROM Request"), 3);
}

TEST_F(SoapKxServerTest, ClientsAtOnceNeitherLoseNorDoubleARequest)
{
    const int clients = 6;
    const int each = 12;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            Client mine(server);
            for (int i = 0; i < each; ++i) {
                bool stored = false;
                if (!mine.nuevaSol(QStringLiteral("c%1 r%2").arg(c).arg(i), {}, &stored) || !stored)
                    ++failures;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0) << qPrintable(server.logText().right(2000));

    const int total = clients * each;
    EXPECT_EQ(count("SELECT Count(*) FROM Request"), total);
    EXPECT_EQ(count("SELECT Count(DISTINCT Description) FROM Request"), total);
    EXPECT_EQ(count("SELECT Max(Id_Request) FROM Request"), total);
    EXPECT_EQ(count("SELECT Count(*) FROM Request_Status"), total);
    // every request points at its own first status record
    EXPECT_EQ(count("SELECT Count(*) FROM Request INNER JOIN Request_Status ON Request.Id_Req_Status = "
                    "Request_Status.Id_Req_Status AND Request_Status.Id_Request = Request.Id_Request"),
              total);
}

TEST_F(SoapKxServerTest, AppliesUserChangesThroughTheKeyAndReportsEachFailure)
{
    addRows();
    ado::ResultSet users;
    QString error;
    ASSERT_TRUE(client->records("dspKXUsers", "SELECT * FROM Users  WHERE Id_User = 2 ", &users, &error))
        << qPrintable(error);
    ASSERT_EQ(users.rows.size(), 2);
    int password = -1, language = -1;
    for (int i = 0; i < users.fields.size(); ++i) {
        if (users.fields[i].name == "Password")
            password = i;
        if (users.fields[i].name == "Id_Language")
            language = i;
    }
    ASSERT_GE(password, 0);
    ASSERT_GE(language, 0);

    ado::Delta delta;
    delta.fields = users.fields;
    for (const ado::Row& row : users.rows) {
        ado::Row changed = row;
        changed[password] = "nueva";
        delta.changes << ado::Change{ado::ChangeKind::Update, row, changed};
    }
    ado::Row added = users.rows[0];
    added[language] = "FR";
    delta.changes << ado::Change{ado::ChangeKind::Insert, {}, added};
    delta.changes << ado::Change{ado::ChangeKind::Insert, {}, users.rows[0]};  // the key exists: fails

    auto apply = [&](const char* provider, const ado::Delta& d, int maxErrors, QVector<ado::UpdateError>* errors) {
        xsd__base64Binary packet = kxsoap::toBinary(client->as.soap, ado::encodeDelta(d));
        as__AS_USCOREApplyUpdatesResponse r;
        const int rc = client->as.AS_USCOREApplyUpdates(provider, packet, maxErrors, r);
        if (rc == SOAP_OK && errors)
            *errors = ado::decodeUpdateErrors(kxsoap::fromBinary(r.Errors));
        client->as.destroy();
        return rc;
    };

    // with a limit of 0 the failure undoes everything
    QVector<ado::UpdateError> errors;
    ASSERT_EQ(apply("dspKXUsers", delta, 0, &errors), SOAP_OK);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 2 AND Password = 'nueva'"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 2"), 2);

    // without a limit the rest is kept and the failure comes back with its message
    ASSERT_EQ(apply("dspKXUsers", delta, -1, &errors), SOAP_OK);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].change, 3);
    EXPECT_FALSE(errors[0].message.isEmpty());
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 2 AND Password = 'nueva'"), 2);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Id_User = 2 AND Id_Language = 'FR'"), 1);

    // another provider takes no changes, and a packet naming an unknown column is refused whole
    EXPECT_NE(apply("dspKXHistEmail", delta, -1, nullptr), SOAP_OK);
    ado::Delta odd = delta;
    odd.fields[password].name = "Password = 'x', Administrator";
    EXPECT_NE(apply("dspKXUsers", odd, -1, nullptr), SOAP_OK);
    EXPECT_EQ(count("SELECT Count(*) FROM Users WHERE Administrator <> 0 AND Id_User = 2"), 0);
}

TEST_F(SoapKxServerTest, LogsOneLinePerRequest)
{
    std::string guid;
    ASSERT_EQ(client->kx.ServiceGUID(guid), SOAP_OK);
    QString error;
    client->records("dspKXUsers", "SELECT * FROM Users; DELETE FROM Users", nullptr, &error);
    // what the client names cannot start a line of its own
    client->records("dspKXUsers\r\nforged line", "SELECT * FROM Users", nullptr, &error);
    const QStringList lines = server.logText().split('\n', Qt::SkipEmptyParts);
    bool identity = false, refused = false, forged = false;
    for (const QString& line : lines) {
        EXPECT_FALSE(line.startsWith("forged")) << qPrintable(server.logText());
        EXPECT_FALSE(line.contains('\r')) << qPrintable(server.logText());
        forged = forged || line.contains("dspKXUsers\\x0d\\x0aforged line");
        identity = identity || (line.contains("127.0.0.1:") && line.contains("POST /soapKX.exe/soap/IsoapdmKX9") &&
                                line.contains("ServiceGUID"));
        refused = refused || (line.contains("POST /soapKX.exe/soap ") && line.contains("AS_GetRecords dspKXUsers") &&
                              line.contains("fault"));
    }
    EXPECT_TRUE(identity) << qPrintable(server.logText());
    EXPECT_TRUE(refused) << qPrintable(server.logText());
    EXPECT_TRUE(forged) << qPrintable(server.logText());
}

TEST_F(SoapKxServerTest, StopsOnSigtermWithExitZeroEvenWithAnIdleClient)
{
    std::string guid;
    ASSERT_EQ(client->kx.ServiceGUID(guid), SOAP_OK);  // the keep-alive connection stays open
    EXPECT_EQ(server.stop(), 0) << qPrintable(server.logText());
}

namespace {
class SoapKxOtherIdentity : public SoapKxServerTest {
protected:
    QStringList extraArguments() const override { return {"--service-guid", "0A1B2C3D-0000-4000-8000-00000000ABCD"}; }
};
}  // namespace

TEST_F(SoapKxOtherIdentity, AnswersTheIdentityItWasGiven)
{
    std::string guid;
    ASSERT_EQ(client->kx.ServiceGUID(guid), SOAP_OK);
    EXPECT_EQ(guid, "0A1B2C3D-0000-4000-8000-00000000ABCD");
}

TEST(SoapKxProgram, RefusesAMissingDatabaseOrBadArguments)
{
    QTemporaryDir dir;
    SoapKxTestServer server;
    QString error;
    EXPECT_FALSE(server.start(dir.filePath("missing.mdb"), &error));
    EXPECT_TRUE(error.contains("No existe la base de datos")) << qPrintable(error);

    QFile notADatabase(dir.filePath("Requests.mdb"));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    EXPECT_FALSE(server.start(notADatabase.fileName(), &error));

    EXPECT_FALSE(server.start(dir.filePath("Requests.mdb"), &error, {"--bogus"}));
    EXPECT_TRUE(error.contains("--bogus")) << qPrintable(error);
}
