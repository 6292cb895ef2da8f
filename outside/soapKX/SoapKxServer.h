// The HTTP side of soapKX. One thread reads every connection and keeps a request's bytes
// until the request is whole (or its deadline has passed); only a whole request goes to a
// serving thread, which answers it and every whole request behind it on the connection,
// in order, then gives the connection back. Serving threads (at most maxConnections) have
// a database connection each while they serve, taken from the ones earlier requests left
// open. One log line per request.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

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

// How long a client may take.
inline constexpr std::chrono::milliseconds RequestDeadline{5000};    // from its first byte to its last
inline constexpr std::chrono::milliseconds KeepAliveIdle{5000};      // between requests
inline constexpr std::chrono::milliseconds ResponseDeadline{30000};  // to take an answer
inline constexpr qsizetype MaxRequestBody = 128 * 1024 * 1024;
inline constexpr qsizetype MaxBufferedBytes = 2 * MaxRequestBody;  // of all requests still coming in
// A text value (any but the binary ones) of a request. The programs send at most a few
// kilobytes; the engine and its conversions take some six times a text's size.
inline constexpr qsizetype MaxTextBytes = 1024 * 1024;
inline constexpr qsizetype LargeRequestBytes = 4 * 1024 * 1024;    // hands memory back once answered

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

    static void log(const QString& peer, const QString& request, const QString& operation, const QString& result);

private:
    struct Connection {
        int fd = -1;
        QString peer;
        QString localBase;  // http://address:port the client reached
        QByteArray buffer;  // received, not yet served
        std::chrono::steady_clock::time_point since;  // of the request begun, or of the wait
        bool continueSent = false;
        // what receive() already knows of the request begun: searched for its headers' end
        // this far (-1: found), whole once the buffer holds this much (0: not known)
        qsizetype searched = 0;
        qsizetype needed = 0;
        qsizetype reserved = 0;  // room set aside for the request begun
        int served = 0;
    };

    void readConnections();
    bool receive(Connection& c);  // false: close it
    void submit(Connection c);
    void workerLoop();
    void serveConnection(Connection c);
    // Answers one whole request; true when the connection stays open.
    bool serveRequest(struct soap* s, Connection& c, const HttpFrame& frame, ServiceDatabase& db);
    void giveBackConnection(Connection c);
    std::unique_ptr<ServiceDatabase> takeDatabase();
    void giveBack(std::unique_ptr<ServiceDatabase> db);

    ServerOptions options_;
    struct soap* prototype_ = nullptr;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int boundPort_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Connection> jobs_;       // whole requests waiting for a thread
    std::vector<Connection> returned_;  // served, back to the reading thread
    int workers_ = 0;                   // threads that exist
    int idleWorkers_ = 0;
    bool stopping_ = false;
    std::vector<std::unique_ptr<ServiceDatabase>> idle_;  // open, no transaction

    static std::atomic<bool> stop_;
    static std::atomic<int> wakeWrite_;
};

}  // namespace soapkx
