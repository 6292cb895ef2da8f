// Opening the database costs more than a small request; clients that connect for every
// select (as Requsers does) get one that an ended connection left open.
#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace soapkx {

class ServiceDatabase;

class DatabasePool {
public:
    DatabasePool(QString databaseFile, int maxIdle);
    ~DatabasePool();
    DatabasePool(const DatabasePool&) = delete;
    DatabasePool& operator=(const DatabasePool&) = delete;

    // One left open, else a new one; from any thread.
    std::unique_ptr<ServiceDatabase> take();
    // Kept for the next taker when fit to serve another client.
    void giveBack(std::unique_ptr<ServiceDatabase> db);

private:
    QString file_;
    int maxIdle_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<ServiceDatabase>> idle_;  // open, no transaction
};

}  // namespace soapkx
