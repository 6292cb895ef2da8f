#include "DatabasePool.h"

#include "ServiceDatabase.h"

namespace soapkx {

DatabasePool::DatabasePool(QString databaseFile, int maxIdle) : file_(std::move(databaseFile)), maxIdle_(maxIdle) {}

DatabasePool::~DatabasePool() = default;

std::unique_ptr<ServiceDatabase> DatabasePool::take()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<ServiceDatabase> db = std::move(idle_.back());
            idle_.pop_back();
            return db;
        }
    }
    return std::make_unique<ServiceDatabase>(file_);
}

void DatabasePool::giveBack(std::unique_ptr<ServiceDatabase> db)
{
    if (!db->reusable())
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (int(idle_.size()) < maxIdle_)
        idle_.push_back(std::move(db));
}

}  // namespace soapkx
