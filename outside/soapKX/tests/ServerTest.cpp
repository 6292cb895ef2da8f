// soapKX as its clients meet it: the real program on 127.0.0.1, spoken to over HTTP.
#include "GuardCases.h"
#include "ProcessState.h"
#include "ServedDatabaseTest.h"
#include "SoapKxTestServer.h"

#include "Ado.h"
#include "DataPacket.h"
#include "SoapTypes.h"
#include "modCreaBaseSolicitudes.h"
#include "modPublicIdioma.h"
#include "soapIAppServerSOAPProxy.h"
#include "soapIsoapdmKX9Proxy.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <functional>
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
        lastFault = rc == SOAP_OK ? QString() : fault(kx.soap);
        kx.destroy();
        if (result)
            *result = ok;
        return rc == SOAP_OK;
    }

private:
    std::string interfaceUrl_;
    std::string providersUrl_;

public:
    QString lastFault;  // of nuevaSol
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

// A raw HTTP client, for what the SOAP proxies cannot send.
class RawClient {
public:
    explicit RawClient(int port)
    {
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        socket.waitForConnected(5000);
    }
    bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.waitForBytesWritten(5000);
    }
    // What arrives until the server closes, or nothing more comes for `quietMs`.
    QByteArray read(int quietMs = 5000)
    {
        QByteArray answer = socket.readAll();
        while (socket.waitForReadyRead(quietMs))
            answer += socket.readAll();
        return answer + socket.readAll();
    }
    void close() { socket.abort(); }
    // Whether the server has sent anything or closed by now (no waiting).
    bool heardFrom()
    {
        socket.waitForReadyRead(0);
        return socket.bytesAvailable() > 0 || !connected();
    }
    // Everything written so far on its way.
    void flush()
    {
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
        }
    }
    // Then no more (the reading side stays open).
    void endSending()
    {
        flush();
        ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
    }
    // One answer with its body (by its Content-Length); empty when none comes in `ms`.
    QByteArray answer(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("Content-Length: *([0-9]+)"), QRegularExpression::CaseInsensitiveOption)
                        .match(QString::fromLatin1(pending.left(headerEnd)));
                const qsizetype end = headerEnd + 4 + (m.hasMatch() ? m.captured(1).toLongLong() : 0);
                if (pending.size() >= end) {
                    const QByteArray one = pending.left(end);
                    pending.remove(0, end);
                    return one;
                }
            }
            if (!connected() && socket.bytesAvailable() == 0)
                break;
            socket.waitForReadyRead(100);
            pending += socket.readAll();
        }
        return {};
    }
    // Whether the server closes the connection within `ms`; what it sent goes to `got`.
    bool closedWithin(int ms, QByteArray* got = nullptr)
    {
        QElapsedTimer t;
        t.start();
        while (connected() && t.elapsed() < ms) {
            socket.waitForReadyRead(100);
            const QByteArray bytes = socket.readAll();
            if (got)
                *got += bytes;
        }
        return !connected();
    }

private:
    QTcpSocket socket;
    QByteArray pending;  // of answer()
};

QByteArray http(int port, const QByteArray& request)
{
    RawClient c(port);
    c.send(request);
    return c.read();
}

QByteArray envelope(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:ns=\"urn:DataModule-IsoapdmKX9\"><SOAP-ENV:Body>" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray post(const QByteArray& body, const QByteArray& connection = "close",
                const QByteArray& path = "/soapKX.exe/soap/IsoapdmKX9")
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml; charset=utf-8\r\n"
           "Connection: " + connection + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

const QByteArray kServiceGuidCall = envelope("<ns:ServiceGUID/>");

QString faultText(const QByteArray& answer)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<faultstring>(.*)</faultstring>")).match(QString::fromUtf8(answer));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The memory the process holds now (VmRSS) or the largest it has held (VmHWM), in MB.
qint64 memoryMegabytes(pid_t pid, const QByteArray& field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() / 1024;
    return -1;
}
qint64 peakMegabytes(pid_t pid) { return memoryMegabytes(pid, "VmHWM"); }

class SoapKxServerTest : public ServedDatabaseTest {
protected:
    void SetUp() override
    {
        ServedDatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        client = std::make_unique<Client>(server);
        if (!upgraded())
            return;
        bool upToDate = false;
        ASSERT_EQ(client->kx.UpdateDB_USCOREStructure(upToDate), SOAP_OK) << qPrintable(client->fault(client->kx.soap));
        ASSERT_TRUE(upToDate) << qPrintable(server.logText());
    }

    // Tests of the HTTP side alone spare the upgrade (and the disk its writes).
    virtual bool upgraded() const { return true; }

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

    // without a Host the address is the one the client reached, never the client's own
    const QByteArray bare = http(server.port(), "GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(bare.contains(QStringLiteral("location=\"%1\"").arg(server.interfaceUrl()).toUtf8()))
        << bare.constData();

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
    // no condition: every row, as the direct statement does
    ok = false;
    ASSERT_EQ(client->kx.DeleteHistEmail("", ok), SOAP_OK) << qPrintable(client->fault(client->kx.soap));
    EXPECT_TRUE(ok);
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail"), 0);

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

namespace {
class SoapKxHttpTest : public SoapKxServerTest {
protected:
    bool upgraded() const override { return false; }
};
}  // namespace

TEST_F(SoapKxHttpTest, PipelinedRequestsAreAnsweredEachInOrder)
{
    RawClient c(server.port());
    c.send("GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.1\r\nHost: first.example\r\n\r\n" +
           post(kServiceGuidCall, "keep-alive") +
           "GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.1\r\nHost: second.example\r\nConnection: close\r\n\r\n");
    const QByteArray answers = c.read();
    EXPECT_EQ(answers.count("HTTP/1.1 200 OK"), 3) << answers.left(400).constData();
    const qsizetype first = answers.indexOf("http://first.example/soapKX.exe");
    const qsizetype guid = answers.indexOf(SoapKxTestServer::defaultServiceGuid().toUtf8());
    const qsizetype second = answers.indexOf("http://second.example/soapKX.exe");
    EXPECT_TRUE(first >= 0 && first < guid && guid < second) << first << " " << guid << " " << second;
}

TEST_F(SoapKxServerTest, HostileMessagesAreFaultedAtOnceAndChangeNothing)
{
    addRows();
    auto deleteWhere = [](const QByteArray& where) {
        return envelope("<ns:DeleteHistEmail><strWhere>" + where + "</strWhere></ns:DeleteHistEmail>");
    };
    QByteArray attributes, declarations;
    for (int i = 0; i < 80000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    for (int i = 0; i < 40000; ++i)
        declarations += " xmlns:p" + QByteArray::number(i) + "=\"urn:p\"";
    const struct {
        const char* what;
        QByteArray body;
        const char* fault;
    } cases[] = {
        // the text up to the NUL is a condition the service would carry out
        {"raw NUL", deleteWhere(QByteArray(" WHERE Id_User = 1\0 AND 0", 26)), "nulo"},
        {"NUL reference", deleteWhere(" WHERE Id_User = 1&#0; AND 0"), "nulo"},
        {"mismatched end tag", envelope("<ns:DeleteHistEmail><strWhere> WHERE Id_User = 1</strWhere></ns:Other>"),
         "ns:Other"},
        {"80,000 attributes", envelope("<ns:ServiceGUID" + attributes + "/>"), "atributos"},
        {"40,000 namespace declarations", envelope("<ns:ServiceGUID" + declarations + "/>"), "espacios de nombres"},
        {"body whose XML stops half-way", deleteWhere(" WHERE Id_User = 1").left(180), "incompleto"},
    };
    for (const auto& c : cases) {
        RawClient raw(server.port());
        raw.send(post(c.body));
        // faulted as it stands: a service that waited for more would answer 408 at the deadline
        const QByteArray answer = raw.read(10000);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 500")) << c.what << ": " << answer.left(200).constData();
        EXPECT_TRUE(faultText(answer).contains(QString::fromUtf8(c.fault))) << c.what << ": " << qPrintable(faultText(answer));
    }
    EXPECT_EQ(count("SELECT Count(*) FROM HistEmail"), 3);
}

// Parts whose headers end in CRLF, none with an LF-only blank line: each part's headers are
// looked at once, not searched for the other form through all the parts after them.
TEST_F(SoapKxServerTest, AMultipartRequestOfManySmallPartsIsAnsweredAtOnce)
{
    const QByteArray boundary = "b";
    QByteArray body = "--" + boundary + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-ID: <soap>\r\n\r\n" +
                      kServiceGuidCall;
    for (int i = 0; i < 100000; ++i)
        body += "\r\n--" + boundary + "\r\nContent-ID: <p" + QByteArray::number(i) + ">\r\n\r\nx";
    body += "\r\n--" + boundary + "--\r\n";
    RawClient raw(server.port());
    QElapsedTimer t;
    t.start();
    raw.send("POST /soapKX.exe/soap/IsoapdmKX9 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/related; "
             "type=\"text/xml\"; start=\"<soap>\"; boundary=\"" + boundary + "\"\r\nConnection: close\r\n"
             "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    const QByteArray answer = raw.answer(20000);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).constData();
    EXPECT_TRUE(answer.contains(SoapKxTestServer::defaultServiceGuid().toUtf8())) << answer.left(400).constData();
    EXPECT_LT(t.elapsed(), 5000);
}

// 64 clients that trickle their request, one that stopped half-way and one idle after a
// call: none of them keeps an ordinary call waiting, and each is cut at its deadline.
TEST_F(SoapKxHttpTest, SlowClientsLockNoOneOut)
{
    std::vector<std::unique_ptr<RawClient>> trickling;
    for (int i = 0; i < 64; ++i) {
        trickling.push_back(std::make_unique<RawClient>(server.port()));
        trickling.back()->send("P");
    }
    RawClient idle(server.port());
    idle.send(post(kServiceGuidCall, "keep-alive"));
    ASSERT_TRUE(idle.read(1000).contains("200 OK"));
    ASSERT_TRUE(kxtest::WaitUntilReadAll(server.port()));  // every first byte read: the deadlines run
    for (auto& t : trickling)
        t->send("O");

    QElapsedTimer clock;
    clock.start();
    Client ordinary(server);
    ordinary.kx.soap->recv_timeout = 15;
    ordinary.kx.soap->send_timeout = 15;
    ordinary.kx.soap->connect_timeout = 15;
    std::string guid;
    EXPECT_EQ(ordinary.kx.ServiceGUID(guid), SOAP_OK) << qPrintable(ordinary.fault(ordinary.kx.soap));
    // answered while the slow clients still wait for their deadline, not once they were cut
    int cutBefore = 0;
    for (auto& t : trickling)
        cutBefore += t->heardFrom();
    EXPECT_EQ(cutBefore, 0);

    // cut within the deadline (5 s from the first byte) and a little slack
    int cut = 0;
    for (auto& t : trickling) {
        QByteArray got;
        if (t->closedWithin(8000 - int(clock.elapsed()), &got) && got.startsWith("HTTP/1.1 408"))
            ++cut;
    }
    EXPECT_EQ(cut, 64);
    EXPECT_TRUE(idle.closedWithin(2000));
}

TEST_F(SoapKxServerTest, NuevaSolAtTheLargestIdIsRefusedWithAFault)
{
    const struct {
        const char* what;
        int idRequest;
        int idReqStatus;
    } cases[] = {{"Request", INT_MAX, 1}, {"Request_Status", 1, INT_MAX}};
    for (const auto& c : cases) {
        auto cn = connect();
        cn->execute("DELETE FROM Request_Status");
        cn->execute("DELETE FROM Request");
        cn->execute("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User) VALUES (:a, 'x', :b, 1)",
                    {c.idRequest, c.idReqStatus});
        cn->execute("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, StatusType) "
                    "VALUES (:b, :a, 1, 1)",
                    {c.idReqStatus, c.idRequest});
        bool stored = true;
        EXPECT_FALSE(client->nuevaSol("Otra", {}, &stored)) << c.what;
        EXPECT_TRUE(client->lastFault.contains(QString::number(INT_MAX))) << c.what << ": " << qPrintable(client->lastFault);
        EXPECT_EQ(count("SELECT Count(*) FROM Request"), 1) << c.what;
        EXPECT_EQ(count("SELECT Count(*) FROM Request_Status"), 1) << c.what;
    }
}

// A delta of empty rows is small on the wire and large once unfolded: it is refused by
// its fields or its size before any row is, and the service stays small.
TEST_F(SoapKxServerTest, DeltasThatWouldUnfoldBeyondTheirSizeAreRefusedFirst)
{
    ado::ResultSet users;
    QString error;
    ASSERT_TRUE(client->records("dspKXUsers", "SELECT * FROM Users  WHERE Id_User = 1 ", &users, &error));

    QVector<ado::FieldDef> unknown;
    for (int i = 0; i < ado::MaxDataPacketFields; ++i) {
        ado::FieldDef f;
        f.name = QStringLiteral("c%1").arg(i);
        f.type = ado::FieldType::Text;
        unknown << f;
    }
    const struct {
        const char* what;
        QVector<ado::FieldDef> fields;
        int rows;
        const char* fault;
    } cases[] = {
        {"255 unknown fields x 16,384 rows", unknown, 16384, "Columna desconocida"},
        {"the table's fields x 20,000 rows", users.fields, 20000, "tamaño"},
    };
    for (const auto& c : cases) {
        ado::Delta empty;
        empty.fields = c.fields;
        QByteArray packet = ado::encodeDelta(empty);
        QByteArray rows;
        for (int i = 0; i < c.rows; ++i)
            rows += "<ROW RowState=\"inserted\"/>";
        packet.replace("</ROWDATA>", rows + "</ROWDATA>");

        xsd__base64Binary binary = kxsoap::toBinary(client->as.soap, packet);
        as__AS_USCOREApplyUpdatesResponse r;
        EXPECT_NE(client->as.AS_USCOREApplyUpdates("dspKXUsers", binary, -1, r), SOAP_OK) << c.what;
        EXPECT_TRUE(client->fault(client->as.soap).contains(QString::fromUtf8(c.fault)))
            << c.what << ": " << qPrintable(client->fault(client->as.soap));
        client->as.destroy();
    }
    EXPECT_LT(peakMegabytes(server.pid()), 200);
    EXPECT_EQ(count("SELECT Count(*) FROM Users"), 5);
}

// The room a large request took is handed back once it is answered, also while its
// client keeps the connection open for more.
TEST_F(SoapKxHttpTest, ALargeRequestsMemoryComesBackOnAConnectionKeptOpen)
{
    QByteArray padded = kServiceGuidCall;
    padded.replace("<ns:ServiceGUID/>", "<ns:ServiceGUID/>" + QByteArray(96 * 1024 * 1024, ' '));
    RawClient keeping(server.port());
    keeping.send(post(padded, "keep-alive"));
    padded.clear();
    ASSERT_TRUE(keeping.answer(30000).startsWith("HTTP/1.1 200")) << qPrintable(server.logText());
    keeping.send(post(kServiceGuidCall, "keep-alive"));
    ASSERT_TRUE(keeping.answer().startsWith("HTTP/1.1 200"));
    const qint64 whileOpen = memoryMegabytes(server.pid(), "VmRSS");

    RawClient other(server.port());
    other.send(post(kServiceGuidCall, "keep-alive"));
    ASSERT_TRUE(other.answer().startsWith("HTTP/1.1 200"));
    keeping.close();
    ASSERT_TRUE(kxtest::WaitUntilIdle(server.pid()));  // the service has dealt with the close
    const qint64 closed = memoryMegabytes(server.pid(), "VmRSS");
    EXPECT_LT(whileOpen, closed + 32) << whileOpen << " MB while open, " << closed << " MB once closed";
}

// A whole request is copied once on its way to the SOAP engine: the bytes as they came
// and their plain form, no more (the reading thread and the screen take no copies).
TEST_F(SoapKxHttpTest, ALargeRequestCostsItsBytesAndOnePlainCopy)
{
    const qsizetype megabytes = 96;
    QByteArray padded = kServiceGuidCall;
    padded.replace("<ns:ServiceGUID/>", "<ns:ServiceGUID/>" + QByteArray(megabytes * 1024 * 1024, ' ') + "</x>");
    RawClient c(server.port());
    c.send(post(padded));
    padded.clear();
    EXPECT_TRUE(c.read().startsWith("HTTP/1.1 500")) << qPrintable(server.logText());
    // the bytes in a buffer grown by doubling, one exact copy, and the program itself
    EXPECT_LT(peakMegabytes(server.pid()), 3 * megabytes);
}

// A client may end its sending once its last request is out; a request that came whole
// before the end is answered however its bytes fell into reads (here: one read exactly,
// waiting while a large request before it is served).
TEST_F(SoapKxHttpTest, ARequestWholeBeforeTheClientsEndIsAnswered)
{
    QByteArray large = kServiceGuidCall;
    large.replace("<ns:ServiceGUID/>", "<ns:ServiceGUID/>" + QByteArray(48 * 1024 * 1024, ' '));
    auto padded = [](qsizetype spaces) {
        QByteArray body = kServiceGuidCall;
        body.replace("<ns:ServiceGUID/>", "<ns:ServiceGUID/>" + QByteArray(spaces, ' '));
        return post(body);
    };
    const qsizetype spaces = 65536 - padded(60000).size() + 60000;
    const QByteArray last = padded(spaces);
    ASSERT_EQ(last.size(), 65536);

    RawClient c(server.port());
    c.send(post(large, "keep-alive"));
    c.flush();
    ASSERT_TRUE(kxtest::WaitUntilReadAll(server.port()));  // the large request is with a serving thread
    c.send(last);
    c.endSending();
    const QByteArray answers = c.read();
    EXPECT_EQ(answers.count("HTTP/1.1 200 OK"), 2) << qPrintable(server.logText());
}

// How fast (goal: half a second) is measured by bench_soap.
TEST_F(SoapKxHttpTest, StopsOnSigtermAfterIdlingWithoutWaitingForItsConnection)
{
    std::string guid;
    ASSERT_EQ(client->kx.ServiceGUID(guid), SOAP_OK);  // the keep-alive connection stays open
    ASSERT_TRUE(kxtest::WaitUntilIdle(server.pid()));
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(server.stop(), 0) << qPrintable(server.logText());
    // before the idle connection's own end (5 s after the call) would have let it go
    EXPECT_LT(t.elapsed(), 4000);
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

namespace {
// The program on a new request database, started by the test itself.
class SoapKxProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateRequestsDatabase(db, "clave", msg)) << qPrintable(msg); }
    QTemporaryDir dir;
    const QString db = dir.filePath("Requests.mdb");
    QString msg;
};
}  // namespace

TEST_F(SoapKxProgramTest, ABusyPortIsOneClearLine)
{
    SoapKxTestServer first;
    ASSERT_TRUE(first.start(db, &msg)) << qPrintable(msg);
    SoapKxTestServer second;
    EXPECT_FALSE(second.start(db, &msg, {"--listen", QStringLiteral("127.0.0.1:%1").arg(first.port())}));
    EXPECT_EQ(second.logText().toStdString(),
              QStringLiteral("soapKX: No se puede escuchar en 127.0.0.1:%1: la dirección ya está en uso\n")
                  .arg(first.port())
                  .toStdString());
}

// A thread that cannot start leaves no connection counted: the client is told at once and
// the service still stops.
TEST_F(SoapKxProgramTest, AThreadThatCannotStartRefusesTheRequestAndTheServiceStillStops)
{
    QProcess service;
    service.start(SoapKxTestServer::program(), {"--database", db, "--listen", "127.0.0.1:0"});
    ASSERT_TRUE(service.waitForStarted(5000));
    ASSERT_TRUE(service.waitForReadyRead(15000)) << service.readAllStandardError().constData();
    const int port = service.readLine().trimmed().split(':').last().toInt();
    ASSERT_GT(port, 0);

    // No room left for a thread's stack (the limit binds root too); nothing has made one yet.
    QFile status(QStringLiteral("/proc/%1/status").arg(service.processId()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    qint64 sizeKb = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            sizeKb = line.mid(7).trimmed().split(' ').first().toLongLong();
    ASSERT_GT(sizeKb, 0);
    const rlimit room{rlim_t(sizeKb + 4096) * 1024, rlim_t(sizeKb + 4096) * 1024};
    ASSERT_EQ(prlimit(pid_t(service.processId()), RLIMIT_AS, &room, nullptr), 0);

    const QByteArray answer = http(port, post(kServiceGuidCall));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 503")) << answer.constData();

    service.terminate();
    ASSERT_TRUE(service.waitForFinished(5000));
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0) << service.readAllStandardError().constData();
}

// The service speaks the language stored for it, as the programs do.
TEST_F(SoapKxProgramTest, SpeaksTheLanguageStoredForIt)
{
    const QString program = QFileInfo(SoapKxTestServer::program()).canonicalFilePath();
    WriteLanguage(program, "EN");
    SoapKxTestServer server;
    EXPECT_FALSE(server.start(db, &msg, {"--bogus"}));
    EXPECT_TRUE(msg.contains("unknown option: --bogus")) << qPrintable(msg);

    ASSERT_TRUE(server.start(db, &msg)) << qPrintable(msg);
    const QByteArray answer = http(server.port(), post(envelope(QByteArray("<ns:ServiceGUID>\0</ns:ServiceGUID>", 35))));
    EXPECT_EQ(faultText(answer), "The XML message contains a null character.") << answer.constData();
    WriteLanguage(program, "");
}

namespace {

// The peak (VmHWM) of the process starts again from what it holds now.
void resetPeak(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

QByteArray nuevaSolCall(const QByteArray& description, bool hayFoto, const QByteArray& foto1)
{
    return envelope("<ns:Nueva_SOL xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><IdUser>-1</IdUser><Description>" +
                    description + "</Description><Solicitante>Ana</Solicitante><Comentario>c</Comentario>"
                    "<Urgent>false</Urgent><RepairNotice>false</RepairNotice><EsMovilizer>true</EsMovilizer>"
                    "<HayFoto>" + (hayFoto ? "true" : "false") + "</HayFoto><FechaHora>2024-03-05T14:07:09</FechaHora>" +
                    foto1 + "</ns:Nueva_SOL>");
}

QByteArray photoOf(qsizetype bytes)
{
    QByteArray photo(bytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes; ++i)
        photo[i] = char((i * 7919) >> 3);
    return photo;
}

}  // namespace

// Each shape of a large request on one service, one after the other: while it is served
// the service holds at most three times the request, and once it is answered it is back
// near where it began. Two such requests at once stay within three times the two.
TEST_F(SoapKxServerTest, ALargeRequestCostsAtMostThreeTimesItsSizeAndIsHandedBack)
{
    const qsizetype mb = 1024 * 1024;
    const QByteArray photo = photoOf(72 * mb);
    const QByteArray boundary = "kxBoundary";
    const struct {
        const char* what;
        std::function<QByteArray()> request;
        int copies;
        const char* answer;
    } cases[] = {
        {"100 MB CommandText",
         [&] {
             return post(envelope("<as:AS_GetRecords xmlns:as=\"urn:KXProvider-IAppServerSOAP\"><ProviderName>"
                                  "dspKXUsers</ProviderName><CommandText>SELECT * FROM Users  WHERE UserName = '" +
                                  QByteArray(100 * mb, 'a') + "' </CommandText></as:AS_GetRecords>"),
                         "close", "/soapKX.exe/soap");
         },
         1, "HTTP/1.1 500"},
        {"100 MB Description", [&] { return post(nuevaSolCall(QByteArray(100 * mb, 'd'), false, "<Foto1/>")); }, 1,
         "HTTP/1.1 500"},
        {"96 MB photo inline as base64",
         [&] {
             return post(nuevaSolCall("Inline", true, "<Foto1 xsi:type=\"xsd:base64Binary\">" + photo.toBase64() + "</Foto1>"));
         },
         1, "<return>true</return>"},
        {"72 MB photo as an attachment",
         [&] {
             const QByteArray body = "--" + boundary + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-ID: <soap>\r\n\r\n" +
                                     nuevaSolCall("Adjunta", true, "<Foto1 href=\"cid:foto1\"/>") + "\r\n--" + boundary +
                                     "\r\nContent-Type: application/octet-stream\r\nContent-ID: <foto1>\r\n\r\n" + photo +
                                     "\r\n--" + boundary + "--\r\n";
             return "POST /soapKX.exe/soap/IsoapdmKX9 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/related; "
                    "type=\"text/xml\"; start=\"<soap>\"; boundary=\"" + boundary + "\"\r\nConnection: close\r\n"
                    "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
         },
         1, "<return>true</return>"},
        {"a user's change with a 40 MB photo",
         [&] {
             ado::Delta delta;
             for (const auto& [name, type] : {std::pair{"Id_User", ado::FieldType::Integer},
                                              {"UserName", ado::FieldType::Text},
                                              {"Id_Language", ado::FieldType::Text},
                                              {"Photo", ado::FieldType::Blob}}) {
                 ado::FieldDef f;
                 f.name = QString::fromLatin1(name);
                 f.type = type;
                 delta.fields << f;
             }
             ado::Change insert;
             insert.newRow = {9, QStringLiteral("Grande"), QStringLiteral("ES"), photo.left(40 * mb)};
             delta.changes << insert;
             return post(envelope("<as:AS_ApplyUpdates xmlns:as=\"urn:KXProvider-IAppServerSOAP\"><ProviderName>"
                                  "dspKXUsers</ProviderName><Delta>" + ado::encodeDelta(delta).toBase64() +
                                  "</Delta><MaxErrors>-1</MaxErrors></as:AS_ApplyUpdates>"),
                         "close", "/soapKX.exe/soap");
         },
         1, "<ErrorCount>0</ErrorCount>"},
        {"two 120 MB requests at once",
         [&] { return post(nuevaSolCall(QByteArray(120 * mb, 'd'), false, "<Foto1/>")); }, 2, "HTTP/1.1 500"},
    };
    for (const auto& c : cases) {
        const QByteArray request = c.request();
        const qint64 before = memoryMegabytes(server.pid(), "VmRSS");
        resetPeak(server.pid());
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < c.copies; ++i) {
            clients.push_back(std::make_unique<RawClient>(server.port()));
            clients.back()->send(request);
        }
        for (auto& client : clients) {
            const QByteArray answer = client->read(30000);
            EXPECT_TRUE(answer.contains(c.answer)) << c.what << ": " << answer.left(300).constData();
        }
        const qint64 peak = peakMegabytes(server.pid());
        EXPECT_LT(peak, 3 * c.copies * request.size() / mb) << c.what << ": " << peak << " MB";
        // the serving thread tidies up once its answer is out
        qint64 after = 0;
        QElapsedTimer waited;
        waited.start();
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            after = memoryMegabytes(server.pid(), "VmRSS");
        } while (after >= before + 32 && waited.elapsed() < 5000);
        EXPECT_LT(after, before + 32) << c.what << ": " << before << " MB before, " << after << " MB after";
    }
    const ado::ResultSet stored = connect()->query("SELECT Description, Foto1 FROM Request ORDER BY Id_Request");
    ASSERT_EQ(stored.rows.size(), 2);
    EXPECT_EQ(stored.rows[0][1].toByteArray(), photo);
    EXPECT_EQ(stored.rows[1][1].toByteArray(), photo);
    const ado::ResultSet user = connect()->query("SELECT Photo FROM Users WHERE Id_User = 9");
    ASSERT_EQ(user.rows.size(), 1);
    EXPECT_EQ(user.rows[0][0].toByteArray(), photo.left(40 * mb));
}

// Room is set aside for a request by the length its client announces, but only what has
// come counts against the bound: clients that announce the largest requests and send
// nothing more lock no one out.
TEST_F(SoapKxHttpTest, AnnouncedLengthsThatNeverComeLockNoOneOut)
{
    std::vector<std::unique_ptr<RawClient>> announcing;
    for (int i = 0; i < 4; ++i) {
        announcing.push_back(std::make_unique<RawClient>(server.port()));
        announcing.back()->send("POST /soapKX.exe/soap/IsoapdmKX9 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\n"
                                "Content-Length: " + QByteArray::number(127 * 1024 * 1024) + "\r\n\r\n<");
    }
    // one that takes more than a read to come in
    QByteArray padded = kServiceGuidCall;
    padded.replace("<ns:ServiceGUID/>", "<ns:ServiceGUID/>" + QByteArray(4 * 1024 * 1024, ' '));
    RawClient ordinary(server.port());
    ordinary.send(post(padded));
    EXPECT_TRUE(ordinary.read(3000).startsWith("HTTP/1.1 200")) << qPrintable(server.logText());
    EXPECT_LT(memoryMegabytes(server.pid(), "VmRSS"), 100);
}
