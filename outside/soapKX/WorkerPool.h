// The serving threads: one is made when a whole request waits and no thread is idle, up
// to a bound; each serves the connection it takes, then waits for the next.
#pragma once

#include "Connection.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace soapkx {

class WorkerPool {
public:
    using Serve = std::function<void(Connection)>;
    WorkerPool(int maxThreads, Serve serve);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // A connection with a whole request; answered 503 and closed when no thread can serve it.
    void submit(Connection c);
    // Connections not begun are closed; those being served finish. Returns once no thread is left.
    void stop();

private:
    void workerLoop();

    const int maxThreads_;
    const Serve serve_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Connection> jobs_;  // whole requests waiting for a thread
    int workers_ = 0;              // threads that exist
    int idleWorkers_ = 0;
    bool stopping_ = false;
};

}  // namespace soapkx
