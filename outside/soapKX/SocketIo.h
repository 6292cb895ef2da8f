// The service's socket calls: a listening socket, sends with a deadline on non-blocking
// sockets, short answers of our own and addresses as text.
#pragma once

#include <QString>

#include <chrono>
#include <cstddef>

struct sockaddr_storage;

namespace soapkx {

using Clock = std::chrono::steady_clock;

// A non-blocking socket listening on the first address of host:port that can be used;
// -1 with the reason, in the user's language, when none can.
int listenOn(const QString& host, int port, QString& reason);
// The port a socket is bound to; 0 when it cannot be told.
int boundPort(int fd);

// False when the peer is gone or the deadline passed first.
bool sendAll(int fd, const char* data, size_t length, Clock::time_point deadline);
// A short answer, for a request that never reaches the SOAP engine.
void sendStatus(int fd, int status);

// address:port, an IPv6 address in brackets when asked.
QString addressText(const sockaddr_storage& addr, bool withBrackets);

}  // namespace soapkx
