#include "SocketIo.h"

#include "HttpFraming.h"

#include <QByteArray>
#include <QCoreApplication>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace soapkx {

int listenOn(const QString& host, int port, QString& reason)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const QByteArray hostBytes = host.toUtf8();
    const QByteArray portBytes = QByteArray::number(port);
    if (const int rc = getaddrinfo(hostBytes.constData(), portBytes.constData(), &hints, &found); rc != 0 || !found) {
        reason = QCoreApplication::translate("soapKX", "dirección desconocida");
        return -1;
    }
    int listening = -1;
    int err = 0;
    for (addrinfo* a = found; a && listening < 0; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) {
            err = errno;
            continue;
        }
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 128) != 0) {
            err = errno;
            ::close(fd);
            continue;
        }
        listening = fd;
    }
    freeaddrinfo(found);
    if (listening >= 0)
        return listening;
    switch (err) {
    case EADDRINUSE: reason = QCoreApplication::translate("soapKX", "la dirección ya está en uso"); break;
    case EACCES: reason = QCoreApplication::translate("soapKX", "permiso denegado"); break;
    case EADDRNOTAVAIL: reason = QCoreApplication::translate("soapKX", "la dirección no es de esta máquina"); break;
    default: reason = QString::fromLocal8Bit(std::strerror(err)); break;
    }
    return -1;
}

int boundPort(int fd)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return 0;
    return addressText(addr, false).section(':', -1).toInt();
}

bool sendAll(int fd, const char* data, size_t length, Clock::time_point deadline)
{
    while (length > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready <= 0)
            continue;
        const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            return false;
        }
        data += n;
        length -= size_t(n);
    }
    return true;
}

void sendStatus(int fd, int status)
{
    const QByteArray body = QByteArray::number(status) + ' ' + httpReason(status) + '\n';
    const QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + httpReason(status) +
                              "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body;
    sendAll(fd, answer.constData(), size_t(answer.size()), Clock::now() + std::chrono::seconds(2));
}

QString addressText(const sockaddr_storage& addr, bool withBrackets)
{
    char host[INET6_ADDRSTRLEN] = {};
    int port = 0;
    if (addr.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &a->sin6_addr, host, sizeof host);
        port = ntohs(a->sin6_port);
        return (withBrackets ? QStringLiteral("[%1]:%2") : QStringLiteral("%1:%2")).arg(QLatin1String(host)).arg(port);
    }
    const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    inet_ntop(AF_INET, &a->sin_addr, host, sizeof host);
    port = ntohs(a->sin_port);
    return QStringLiteral("%1:%2").arg(QLatin1String(host)).arg(port);
}

}  // namespace soapkx
