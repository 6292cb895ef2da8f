#include "ConnectionReader.h"

#include "HttpFraming.h"
#include "ServiceLimits.h"
#include "ServiceLog.h"

#include <QCoreApplication>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace soapkx {

ConnectionReader::ConnectionReader(HandOn handOn, std::function<void()> wake)
    : handOn_(std::move(handOn)), wake_(std::move(wake))
{
}

void ConnectionReader::giveBack(Connection c)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!closed_) {
            returned_.push_back(std::move(c));
            c.fd = -1;
        }
    }
    if (c.fd >= 0) {
        ::close(c.fd);
        return;
    }
    wake_();
}

void ConnectionReader::run(int listenFd, int wakeRead, const std::atomic<bool>& stop)
{
    std::vector<Connection> connections;
    std::vector<pollfd> fds;
    const size_t maxReading = 1024;
    auto closeAt = [&](size_t i) {
        ::close(connections[i].fd);
        connections[i] = std::move(connections.back());
        connections.pop_back();
    };

    while (!stop.load()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (Connection& c : returned_) {
                c.since = Clock::now();
                c.continueSent = false;
                c.searched = 0;
                c.needed = 0;
                c.reserved = 0;
                connections.push_back(std::move(c));
            }
            returned_.clear();
        }

        // deadlines
        const auto now = Clock::now();
        auto wait = std::chrono::milliseconds(1000);
        for (size_t i = connections.size(); i-- > 0;) {
            Connection& c = connections[i];
            const bool midRequest = !c.buffer.isEmpty();
            const auto limit = c.since + (midRequest ? RequestDeadline : KeepAliveIdle);
            if (now >= limit) {
                if (midRequest) {
                    logRequest(c.peer, QString(), QString(),
                               QCoreApplication::translate("soapKX", "cortada: la petición no llegó entera en %1 s").arg(RequestDeadline.count() / 1000));
                    sendStatus(c.fd, 408);
                }
                closeAt(i);
                continue;
            }
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(limit - now) +
                                      std::chrono::milliseconds(1));
        }

        fds.clear();
        fds.push_back({wakeRead, POLLIN, 0});
        fds.push_back({listenFd, short(connections.size() < maxReading ? POLLIN : 0), 0});
        for (const Connection& c : connections)
            fds.push_back({c.fd, POLLIN, 0});
        const int ready = ::poll(fds.data(), nfds_t(fds.size()), int(wait.count()));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            logRequest(QString(), QString(), QString(), QStringLiteral("poll: ") + QString::fromLocal8Bit(std::strerror(errno)));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        if (fds[0].revents) {
            char drain[64];
            while (::read(wakeRead, drain, sizeof drain) > 0) {
            }
        }
        // connections first: the indexes of fds match `connections` as polled
        std::vector<size_t> done;
        // what the requests begun hold (the bound), and the room set aside for them
        qsizetype buffered = 0, reserved = 0;
        for (const Connection& c : connections) {
            buffered += c.buffer.size();
            reserved += c.reserved;
        }
        for (size_t i = 0; i + 2 < fds.size(); ++i) {
            if (!fds[i + 2].revents)
                continue;
            Connection& c = connections[i];
            const qsizetype before = c.buffer.size();
            const qsizetype reservedBefore = c.reserved;
            if (!receive(c) || c.fd < 0) {  // closed, or handed on with its bytes
                buffered -= before;
                reserved -= reservedBefore;
                if (c.fd >= 0)
                    done.push_back(i);
                continue;
            }
            // Room for the whole request at once once its length is known (a buffer grown
            // by doubling would hold up to twice the request); only while the room set
            // aside for all stays within the bound, as a length is only what a client says.
            if (c.needed > c.reserved && reserved - c.reserved + c.needed <= MaxBufferedBytes) {
                reserved += c.needed - c.reserved;
                c.buffer.reserve(c.needed);
                c.reserved = c.needed;
            }
            if ((buffered += c.buffer.size() - before) > MaxBufferedBytes) {
                // the requests begun, all together, hold no more memory than this
                logRequest(c.peer, QString(), QString(), QStringLiteral("503 %1").arg(QLatin1String(httpReason(503))));
                sendStatus(c.fd, 503);
                buffered -= c.buffer.size();
                reserved -= c.reserved;
                done.push_back(i);
            }
        }
        for (size_t i = done.size(); i-- > 0;)
            closeAt(done[i]);
        // whole requests go to a serving thread
        for (size_t i = connections.size(); i-- > 0;) {
            if (connections[i].fd < 0) {  // handed on by receive()
                connections[i] = std::move(connections.back());
                connections.pop_back();
            }
        }
        if (fds[1].revents & POLLIN) {
            for (size_t accepted = 0; accepted < 64 && connections.size() < maxReading; ++accepted) {
                sockaddr_storage peer{};
                socklen_t len = sizeof peer;
                const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &len,
                                         SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd < 0)
                    break;
                Connection c;
                c.fd = fd;
                c.peer = addressText(peer, true);
                sockaddr_storage local{};
                socklen_t localLen = sizeof local;
                if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) == 0)
                    c.localBase = QStringLiteral("http://") + addressText(local, true);
                c.since = Clock::now();
                connections.push_back(std::move(c));
            }
        }
    }
    for (Connection& c : connections)
        ::close(c.fd);
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    for (Connection& c : returned_)
        ::close(c.fd);
    returned_.clear();
}

// Reads what the client sent; a whole request goes on (c.fd becomes -1).
bool ConnectionReader::receive(Connection& c)
{
    char chunk[65536];
    bool got = false;
    for (int round = 0; round < 16; ++round) {
        const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n == 0) {
            if (!got)
                return false;
            break;  // what came before the end is looked at first; the next poll sees the end again
        }
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            if (errno == EINTR)
                continue;
            return false;
        }
        if (c.buffer.isEmpty())
            c.since = Clock::now();  // the request's deadline runs from its first byte
        c.buffer.append(chunk, n);
        got = true;
        if (size_t(n) < sizeof chunk)
            break;
    }
    // A client that sends a byte at a time costs a look at that byte, not at all it sent.
    if (c.searched >= 0) {
        if (findHeaderEnd(c.buffer, c.searched) < 0 && c.buffer.size() <= MaxHttpHeaderBytes) {
            c.searched = c.buffer.size();
            return true;
        }
        c.searched = -1;
    }
    if (c.needed > 0 && c.buffer.size() < c.needed)
        return true;
    const HttpFrame frame = frameHttpRequest(c.buffer, MaxRequestBody);
    switch (frame.state) {
    case HttpFrame::State::Bad:
        logRequest(c.peer, QString(), QString(), QStringLiteral("%1 %2").arg(frame.status).arg(QLatin1String(httpReason(frame.status))));
        sendStatus(c.fd, frame.status);
        return false;
    case HttpFrame::State::Incomplete:
        c.needed = frame.needed;
        if (frame.expectsContinue && !c.continueSent) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            sendAll(c.fd, kContinue, sizeof kContinue - 1, Clock::now() + std::chrono::seconds(2));
            c.continueSent = true;
        }
        return true;
    case HttpFrame::State::Complete:
        break;
    }
    Connection whole = std::move(c);
    c = Connection();
    handOn_(std::move(whole));
    return true;
}

}  // namespace soapkx
