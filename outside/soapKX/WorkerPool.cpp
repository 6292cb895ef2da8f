#include "WorkerPool.h"

#include "ServiceLog.h"

#include <QCoreApplication>

#include <unistd.h>

#include <system_error>
#include <thread>

namespace soapkx {

WorkerPool::WorkerPool(int maxThreads, Serve serve) : maxThreads_(maxThreads), serve_(std::move(serve)) {}

void WorkerPool::submit(Connection c)
{
    std::unique_lock<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(c));
    if (qsizetype(jobs_.size()) > idleWorkers_ && workers_ < maxThreads_) {
        try {
            // counted once it exists; it waits for the lock before it looks at the count
            std::thread(&WorkerPool::workerLoop, this).detach();
            ++workers_;
        } catch (const std::system_error& e) {
            logRequest(QString(), QString(), QString(),
                       QCoreApplication::translate("soapKX", "no se pudo crear un hilo: %1").arg(QString::fromLocal8Bit(e.what())));
        }
    }
    if (workers_ == 0) {
        // nobody to serve it: answer now rather than keep the client waiting
        Connection refused = std::move(jobs_.back());
        jobs_.pop_back();
        lock.unlock();
        sendStatus(refused.fd, 503);
        ::close(refused.fd);
        return;
    }
    changed_.notify_one();
}

void WorkerPool::stop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    stopping_ = true;
    for (Connection& c : jobs_)
        ::close(c.fd);
    jobs_.clear();
    changed_.notify_all();
    changed_.wait(lock, [this] { return workers_ == 0; });
}

void WorkerPool::workerLoop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idleWorkers_;
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idleWorkers_;
        if (jobs_.empty())
            break;
        Connection c = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        serve_(std::move(c));
        lock.lock();
    }
    --workers_;
    changed_.notify_all();
}

}  // namespace soapkx
