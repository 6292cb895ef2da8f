// The SOAP access object where no service is needed: binding by the WSDL's names,
// the wire form of date-times, and every way Connect can fail.
#include "RecordingPresenter.h"
#include "SoapTypes.h"
#include "SoapWsdl.h"
#include "modDataBusinessSOAP.h"
#include "modPublicDialogs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TEST(SoapWsdl, BindsServiceAndPortByName)
{
    const QByteArray Wsdl = kxsoap::IsoapdmKX9Wsdl("http://10.0.0.5:8080/soapKX.exe/soap/IsoapdmKX9?a=1&b=2");
    EXPECT_EQ(kxsoap::PortAddress(Wsdl, "IsoapdmKX9service", "IsoapdmKX9Port"),
              "http://10.0.0.5:8080/soapKX.exe/soap/IsoapdmKX9?a=1&b=2");
    EXPECT_EQ(kxsoap::PortAddress(Wsdl, "IsoapdmKX9", "IsoapdmKX9Port"), "");
    EXPECT_EQ(kxsoap::PortAddress(Wsdl, "IsoapdmKX9service", "isoapdmkx9port"), "");
    EXPECT_EQ(kxsoap::PortAddress("not a wsdl", "IsoapdmKX9service", "IsoapdmKX9Port"), "");

    // a port of that name under another service does not count
    const QByteArray Other = R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/"
        xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/">
      <service name="Elsewhere"><port name="IsoapdmKX9Port"><soap:address location="http://evil/"/></port></service>
      <service name="IsoapdmKX9service"><port name="Other"><soap:address location="http://other/"/></port>
        <port name="IsoapdmKX9Port"><soap:address location="http://good/x"/></port></service>
    </definitions>)";
    EXPECT_EQ(kxsoap::PortAddress(Other, "IsoapdmKX9service", "IsoapdmKX9Port"), "http://good/x");
}

TEST(SoapTypes, DateTimesTravelWithTheLocalOffset)
{
    setenv("TZ", "America/Bogota", 1);  // UTC-5 all year
    tzset();
    const QDateTime Local(QDate(2024, 3, 5), QTime(14, 7, 9, 250));
    EXPECT_EQ(kxsoap::toXsdDateTime(Local), "2024-03-05T14:07:09.250-05:00");
    EXPECT_EQ(kxsoap::fromXsdDateTime("2024-03-05T14:07:09.250-05:00"), Local);
    EXPECT_EQ(kxsoap::fromXsdDateTime("2024-03-05T19:07:09.250Z"), Local);
    EXPECT_FALSE(kxsoap::fromXsdDateTime("yesterday").isValid());
    EXPECT_EQ(kxsoap::toXsdDateTime(QDateTime()), "");
}

namespace {

class SoapConnectFailures : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    TRecordingPresenter Presenter;

    void WriteConfig(const QString& Base, const QString& Wsdl)
    {
        QFile F(Dir.filePath("Requests.cfg"));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(QStringLiteral("[DATABASE]\nMode=maSOAPAccess\nPath=%1\n[GENERAL]\nCustomURL=%1\n"
                               "ServiceGUID=7C3E9A41-5B2D-4F86-A0D7-E19B6C42F853\n[SOAPSERVER]\nSOAPURL=%1/soapKX.exe/soap\n"
                               "[SOAPINTERFACE]\nWSDLADDR=%2\nSOAPADDR=%1/soapKX.exe/soap/IsoapdmKX9\n")
                    .arg(Base, Wsdl)
                    .toUtf8());
    }
    static QString ClosedPortBase()
    {
        QTcpServer Probe;
        Probe.listen(QHostAddress::LocalHost, 0);
        const quint16 Port = Probe.serverPort();
        Probe.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(Port);
    }
};

}  // namespace

TEST_F(SoapConnectFailures, ConnectIsFalseWithoutAReachableService)
{
    const QString Closed = ClosedPortBase();
    const struct {
        const char* Name;
        QString Base, Wsdl;
        bool WriteFile;
    } Cases[] = {
        {"no Requests.cfg", {}, {}, false},
        {"empty WSDL address", Closed, QString(), true},
        {"connection refused", Closed, Closed + "/soapKX.exe/wsdl/IsoapdmKX9", true},
        {"not a URL", Closed, "::nothing::", true},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        QFile::remove(Dir.filePath("Requests.cfg"));
        if (C.WriteFile)
            WriteConfig(C.Base, C.Wsdl);
        TDataBusinessSOAP Access(TSOAPProgram::Zudedavo, nullptr, Dir.path());
        EXPECT_FALSE(Access.Connect());
        EXPECT_EQ(Access.SOAPDataConnection.URL(), "");
        EXPECT_EQ(Access.CustomURL(), C.WriteFile ? C.Base : QString());
        EXPECT_EQ(Presenter.Count(), 0);  // Connect alone shows nothing
    }
}

TEST_F(SoapConnectFailures, InitializeShowsTheConnectionErrorInEveryProgram)
{
    WriteConfig(ClosedPortBase(), ClosedPortBase() + "/soapKX.exe/wsdl/IsoapdmKX9");
    QStringList Shown;
    SetSOAPProgressHandlers([&](const QString& T) { Shown << T; }, [&] { Shown << "hide"; });
    for (TSOAPProgram Program : {TSOAPProgram::Requsers, TSOAPProgram::Zudedavo, TSOAPProgram::Reqmobile}) {
        TDataBusinessSOAP Access(Program, nullptr, Dir.path());
        EXPECT_FALSE(Access.Initialize());
        ASSERT_GT(Presenter.Count(), 0);
        EXPECT_EQ(Presenter.Last().Content, "Ocurrió un error al intentar conectar con el servicio web.");
        EXPECT_EQ(Presenter.Last().Kind, 1);
    }
    EXPECT_EQ(Presenter.Count(), 3);
    // only Requsers shows its steps
    EXPECT_EQ(Shown, (QStringList{"Inicializando interfaz...", "hide"}));
    SetSOAPProgressHandlers({}, {});
}

TEST_F(SoapConnectFailures, SelectsBeforeAConnectFailQuietly)
{
    QStringList Shown;
    SetSOAPProgressHandlers([&](const QString& T) { Shown << T; }, [&] { Shown << "hide"; });
    TDataBusinessSOAP Access(TSOAPProgram::Requsers, nullptr, Dir.path());
    ado::ClientDataSet Users;
    Users.setRemoteServer(&Access.SOAPDataConnection);
    Users.setProviderName("dspKXUsers");
    EXPECT_FALSE(Access.SelectUsers(Users, " ORDER BY Id_User DESC ", ""));
    EXPECT_FALSE(Users.active());
    EXPECT_EQ(Users.commandText(), "SELECT * FROM Users  ORDER BY Id_User DESC ");
    EXPECT_EQ(Shown, (QStringList{"Listando los usuarios...", "hide"}));
    // the calls that raise do so instead of answering
    EXPECT_THROW(Access.DeleteUser(1), ado::Error);
    Shown.clear();
    EXPECT_THROW(Access.UpdateDB_Structure(), ado::Error);
    // the progress window goes with the failure
    EXPECT_EQ(Shown, (QStringList{"Actualizando la base de datos de Solicitudes...", "hide"}));
    SetSOAPProgressHandlers({}, {});
}

namespace {

// The process's standard streams as a desktop session leaves them: stdin a pipe that stays
// open, stdout a pipe. A call that falls back on them writes there and waits; the guard ends
// the wait after a few seconds, so the test fails instead of hanging.
class TrappedStdStreams {
public:
    TrappedStdStreams()
    {
        int In[2], Out[2];
        if (::pipe(In) != 0 || ::pipe(Out) != 0)
            std::abort();
        std::fflush(stdout);
        SavedIn_ = ::dup(0);
        SavedOut_ = ::dup(1);
        ::dup2(In[0], 0);
        ::dup2(Out[1], 1);
        ::close(In[0]);
        ::close(Out[1]);
        InWrite_ = In[1];
        OutRead_ = Out[0];
        ::fcntl(OutRead_, F_SETFL, O_NONBLOCK);
        Guard_ = std::thread([this] {
            std::unique_lock Lock(Mutex_);
            if (!Done_.wait_for(Lock, std::chrono::seconds(10), [this] { return Finished_; })) {
                TimedOut_ = true;
                ::close(std::exchange(InWrite_, -1));  // end of input: the waiting call returns
            }
        });
    }
    // Puts the streams back; what was written on stdout, and whether the guard had to step in.
    QByteArray Release(bool* TimedOut)
    {
        {
            std::lock_guard Lock(Mutex_);
            Finished_ = true;
        }
        Done_.notify_all();
        Guard_.join();
        ::dup2(SavedIn_, 0);
        ::dup2(SavedOut_, 1);
        ::close(SavedIn_);
        ::close(SavedOut_);
        if (InWrite_ >= 0)
            ::close(InWrite_);
        QByteArray Written;
        char Buffer[4096];
        for (ssize_t N; (N = ::read(OutRead_, Buffer, sizeof Buffer)) > 0;)
            Written.append(Buffer, N);
        ::close(OutRead_);
        *TimedOut = TimedOut_;
        return Written;
    }

private:
    int SavedIn_ = -1, SavedOut_ = -1, InWrite_ = -1, OutRead_ = -1;
    std::thread Guard_;
    std::mutex Mutex_;
    std::condition_variable Done_;
    bool Finished_ = false;
    bool TimedOut_ = false;
};

}  // namespace

TEST_F(SoapConnectFailures, AnAddressWithoutAHostNeverReachesTheStandardStreams)
{
    // "http://" as the connection dialog offers it, and other addresses that name no host.
    for (const QString& Base : {QString("http://"), QString("http:"), QString("https://:8080")}) {
        SCOPED_TRACE(Base.toStdString());
        WriteConfig(Base, Base + "/soapKX.exe/wsdl/IsoapdmKX9");
        TDataBusinessSOAP Access(TSOAPProgram::Requsers, nullptr, Dir.path());
        ado::ClientDataSet Users;
        Users.setRemoteServer(&Access.SOAPDataConnection);
        Users.setProviderName("dspKXUsers");
        Access.SOAPDataConnection.SetURL(Base + "/soapKX.exe/soap");

        TrappedStdStreams Streams;
        const bool Connected = Access.Connect();
        const bool Opened = Access.OpenClientDataSet(Users, "SELECT * FROM Users ");
        bool Raised = false;
        try {
            Access.SOAPDataConnection.applyUpdates("dspKXUsers", {}, 0);
        } catch (const ado::Error&) {
            Raised = true;
        }
        bool TimedOut = false;
        const QByteArray Written = Streams.Release(&TimedOut);

        EXPECT_FALSE(Connected);
        EXPECT_FALSE(Opened);
        EXPECT_TRUE(Raised);
        EXPECT_EQ(Written, "");
        EXPECT_FALSE(TimedOut) << "a call waited on stdin";
    }
}

namespace {

// Answers each connection once with `Response` on 127.0.0.1, from a thread of its own (the
// SOAP calls block the test's thread).
class CannedHttpServer {
public:
    explicit CannedHttpServer(QByteArray Response) : Response_(std::move(Response))
    {
        Listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t Length = sizeof Address;
        if (::bind(Listener_, reinterpret_cast<sockaddr*>(&Address), Length) != 0 || ::listen(Listener_, 4) != 0
            || ::getsockname(Listener_, reinterpret_cast<sockaddr*>(&Address), &Length) != 0)
            std::abort();
        Port_ = ntohs(Address.sin_port);
        Thread_ = std::thread([this] {
            for (;;) {
                const int Peer = ::accept(Listener_, nullptr, nullptr);
                if (Peer < 0)
                    return;
                char Buffer[65536];
                (void)::recv(Peer, Buffer, sizeof Buffer, 0);
                (void)::send(Peer, Response_.constData(), size_t(Response_.size()), MSG_NOSIGNAL);
                ::close(Peer);
            }
        });
    }
    ~CannedHttpServer()
    {
        ::shutdown(Listener_, SHUT_RDWR);
        ::close(Listener_);
        Thread_.join();
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/soapKX.exe/soap").arg(Port_); }

private:
    QByteArray Response_;
    int Listener_ = -1;
    quint16 Port_ = 0;
    std::thread Thread_;
};

}  // namespace

TEST_F(SoapConnectFailures, ErrorsOfTheServiceAreSaidInTheProgramsWords)
{
    CannedHttpServer Unavailable("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    const struct {
        const char* Name;
        QString Url;
        ado::ErrorKind Kind;
        QString Shown;
    } Cases[] = {
        {"nothing listens", ClosedPortBase() + "/soapKX.exe/soap", ado::ErrorKind::ServiceUnreachable,
         "No se puede conectar con el servicio web. Verifique la dirección del servicio y que el servidor esté en "
         "marcha.\n\nConnection refused"},
        {"an HTTP error status", Unavailable.Url(), ado::ErrorKind::ServiceStatus,
         "El servicio web respondió con un error.\n\n"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TDataBusinessSOAP Access(TSOAPProgram::Zudedavo, nullptr, Dir.path());
        Access.SOAPDataConnection.SetURL(C.Url);
        try {
            Access.SOAPDataConnection.getRecords("dspKXUsers", "SELECT * FROM Users ");
            ADD_FAILURE() << "no error";
        } catch (const ado::Error& E) {
            EXPECT_EQ(E.kind(), C.Kind) << E.message().toStdString();
            EXPECT_EQ(E.className(), "ESOAPHTTPException");
            // shown where the programs show their errors
            GuardedCall([&] { throw E; });
            ASSERT_GT(Presenter.Count(), 0);
            EXPECT_TRUE(Presenter.Last().Content.startsWith(C.Shown)) << Presenter.Last().Content.toStdString();
            EXPECT_TRUE(Presenter.Last().Content.endsWith(E.message()));
        }
    }
}
