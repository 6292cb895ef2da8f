// For tests of any area: runs the real soapKX program (KX_BIN_DIR/soapKX) on a free
// port of 127.0.0.1 in front of a database file and waits until it answers. The program
// ends with the object, and with the test process if that dies first.
//
//   SoapKxTestServer server;
//   ASSERT_TRUE(server.start(dbFile, &error)) << error;
//   SoapKxTestServer::writeRequestsConfig(dataFolder, server.baseUrl());
//   ... TDataBusinessSOAP against it ...
//   EXPECT_EQ(server.stop(), 0);   // SIGTERM; also done by the destructor
#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <memory>

class QProcess;

namespace soapkx_test {

class SoapKxTestServer {
public:
    SoapKxTestServer();
    ~SoapKxTestServer();
    SoapKxTestServer(const SoapKxTestServer&) = delete;
    SoapKxTestServer& operator=(const SoapKxTestServer&) = delete;

    // extraArguments go after --database and --listen (e.g. "--service-guid", "X").
    // The program's standard error goes to logFile (a temporary file when empty).
    bool start(const QString& databaseFile, QString* error = nullptr, const QStringList& extraArguments = {},
               const QString& logFile = {});
    // SIGTERM, then waits (at most 30 s, then SIGKILL). The exit code; -1 when it
    // did not exit normally, -2 when it was not running.
    int stop();
    bool running() const { return pid_ > 0; }

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    QString baseUrl() const;       // http://127.0.0.1:PORT
    QString wsdlUrl() const;       // + /soapKX.exe/wsdl/IsoapdmKX9  (WSDLADDR)
    QString soapUrl() const;       // + /soapKX.exe/soap             (SOAPURL)
    QString interfaceUrl() const;  // + /soapKX.exe/soap/IsoapdmKX9  (SOAPADDR)
    QString logText() const;       // the program's standard error so far

    static QString program();      // KX_BIN_DIR/soapKX
    static QString defaultServiceGuid();

    // A Requests.cfg in SOAP mode for baseUrl, written as the connection dialog writes it.
    static bool writeRequestsConfig(const QString& folder, const QString& baseUrl,
                                    const QString& serviceGuid = defaultServiceGuid());

private:
    std::unique_ptr<QProcess> process_;
    pid_t pid_ = -1;
    int port_ = 0;
    QString logFile_;
    QString ownLogDir_;
};

}  // namespace soapkx_test
