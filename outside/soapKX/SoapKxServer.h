// The HTTP side of soapKX. One thread reads every connection and keeps a request's bytes
// until the request is whole (or its deadline has passed); only a whole request goes to a
// serving thread, which answers it and every whole request behind it on the connection,
// in order, then gives the connection back. Serving threads (at most maxConnections) have
// a database connection each while they serve, taken from the ones earlier requests left
// open. One log line per request.
#pragma once

#include "ConnectionReader.h"
#include "DatabasePool.h"
#include "ServiceLimits.h"
#include "WorkerPool.h"

#include <QString>

#include <atomic>

struct soap;

namespace soapkx {

class ServiceDatabase;
struct HttpFrame;

struct ServerOptions {
    QString databaseFile;
    QString host = QStringLiteral("127.0.0.1");
    int port = 8080;  // 0: any free port
    QString serviceGuid;
    int maxConnections = 64;  // requests served at once
};

class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the listening socket; false with the reason, in one line, when the address
    // cannot be used.
    bool bind(QString& error);
    int port() const { return boundPort_; }

    // Serves until requestStop(); then closes the connections that wait, lets the
    // requests being served finish and returns.
    void run();

    // Safe from a signal handler.
    static void requestStop();

private:
    static void wake(char why);
    // Every whole request of the connection, in the order they came.
    void serveConnection(Connection c);
    // Answers one whole request; true when the connection stays open.
    bool serveRequest(struct soap* s, Connection& c, const HttpFrame& frame, ServiceDatabase& db);

    ServerOptions options_;
    struct soap* prototype_ = nullptr;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int boundPort_ = 0;

    DatabasePool databases_;
    ConnectionReader reader_;
    WorkerPool workers_;

    static std::atomic<bool> stop_;
    static std::atomic<int> wakeWrite_;
};

}  // namespace soapkx
