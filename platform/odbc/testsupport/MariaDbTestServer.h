// For tests of any area: a private MariaDB server standing in for the cloud's SQL Server.
// It lives in a temporary folder of its own, listens on 127.0.0.1 on a port that was free
// at start (and on a socket in that folder), and is stopped by PID (TERM, then KILL) by
// stop() or the destructor; it also gets TERM when the test process dies (pdeathsig).
//
//   MariaDbTestServer& server = MariaDbTestServer::shared();   // one per test process
//   ASSERT_TRUE(server.start(&error)) << error;
//   auto login = server.createDatabase("cloud_1", &error);     // a login that sees only it
//   server.sql("cloud_1", "CREATE TABLE ...", &error);
#pragma once

#include <QString>

#include <sys/types.h>

namespace kxtest {

struct MariaDbLogin {
    QString database;
    QString user;
    QString password;
    bool valid() const { return !database.isEmpty(); }
};

class MariaDbTestServer {
public:
    MariaDbTestServer() = default;
    ~MariaDbTestServer();
    MariaDbTestServer(const MariaDbTestServer&) = delete;
    MariaDbTestServer& operator=(const MariaDbTestServer&) = delete;

    // The process-wide server, stopped when the process exits normally.
    static MariaDbTestServer& shared();

    // Makes the data folder and starts the server; true at once when it runs already.
    bool start(QString* error = nullptr);
    // TERM, then KILL after a while; waits for the process. False when it was not running.
    bool stop();
    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    int port() const { return port_; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString socketPath() const;
    QString logText() const;

    // A new database with a login of its own that is granted that database alone.
    // The password is made up unless given (it may hold any character).
    MariaDbLogin createDatabase(const QString& database, QString* error = nullptr, const QString& password = {});
    // Runs SQL as the server's administrator (over the socket) in `database` (may be empty);
    // the output of the client in tab-separated rows, without the heading line.
    bool sql(const QString& database, const QString& statements, QString* error = nullptr, QString* output = nullptr);
    // The first column of the first row of a query, or an empty string.
    QString scalar(const QString& database, const QString& query);

    // "Driver={MariaDB Unicode}"-style name of the installed ODBC driver.
    static QString odbcDriver() { return QStringLiteral("MariaDB Unicode"); }
    // The OLE DB string of SQLOLEDB.1 for a login on this server.
    QString oleDbConnectionString(const MariaDbLogin& login) const;

private:
    QString dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A text quoted as a MariaDB string literal.
QString sqlLiteral(const QString& text);

}  // namespace kxtest
