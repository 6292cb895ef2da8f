// The reading thread: accepts, reads every connection and keeps a request's bytes until
// the request is whole (or its deadline has passed), so a slow client costs a buffer and
// not a serving thread; a whole request is handed on with its connection.
#pragma once

#include "Connection.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace soapkx {

class ConnectionReader {
public:
    using HandOn = std::function<void(Connection)>;
    // wake: makes the wake pipe's reading end readable.
    ConnectionReader(HandOn handOn, std::function<void()> wake);
    ConnectionReader(const ConnectionReader&) = delete;
    ConnectionReader& operator=(const ConnectionReader&) = delete;

    // Reads until `stop`, woken by the wake pipe; then closes its connections, and
    // those given back from then on.
    void run(int listenFd, int wakeRead, const std::atomic<bool>& stop);
    // A served connection, back to wait for its next request; from any thread.
    void giveBack(Connection c);

private:
    bool receive(Connection& c);  // false: close it

    const HandOn handOn_;
    const std::function<void()> wake_;
    std::mutex mutex_;
    std::vector<Connection> returned_;  // served, back to the reading thread
    bool closed_ = false;
};

}  // namespace soapkx
