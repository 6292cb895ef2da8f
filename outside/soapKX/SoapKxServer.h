// The HTTP side of soapKX: one listening socket, a thread per client connection (each
// with a database connection of its own while it lasts, taken from the ones that earlier
// client connections left open), dispatch by request path, one log line per request.
#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

struct soap;

namespace soapkx {

class ServiceDatabase;

struct ServerOptions {
    QString databaseFile;
    QString host = QStringLiteral("127.0.0.1");
    int port = 8080;  // 0: any free port
    QString serviceGuid;
    int maxConnections = 64;
};

class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the listening socket; false with the reason when the address cannot be used.
    bool bind(QString& error);
    int port() const { return boundPort_; }

    // Serves until requestStop(); then lets open connections finish (cutting idle
    // ones after a grace period) and returns.
    void run();

    // Safe from a signal handler.
    static void requestStop();

    // Used by the per-connection code.
    const ServerOptions& options() const { return options_; }
    static void log(const QString& peer, const QString& request, const QString& operation, const QString& result);

private:
    void serveConnection(struct soap* s, QString peer);
    std::unique_ptr<ServiceDatabase> takeDatabase();
    void giveBack(std::unique_ptr<ServiceDatabase> db);

    ServerOptions options_;
    struct soap* master_ = nullptr;
    int boundPort_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    int active_ = 0;
    std::set<int> sockets_;
    std::vector<std::unique_ptr<ServiceDatabase>> idle_;  // open, no transaction

    static std::atomic<bool> stop_;
};

}  // namespace soapkx
