// What the SOAP engine of one serving thread reads from and writes to (its user data):
// the engine reads the whole request from memory, its head and then its body where it
// came in, and never touches the socket itself.
#pragma once

#include "MimeAttachments.h"
#include "SocketIo.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct soap;

namespace soapkx {

// What the log line of the current request says.
struct RequestLog {
    bool get = false;  // set by the GET handler
    QString operation;
    QString result;
};

struct Exchange {
    RequestLog log;
    QByteArray head;
    QByteArray body;
    qsizetype inPos = 0;  // of head + body
    QByteArray* buffer = nullptr;  // the connection's: the request, then what came after it
    qsizetype consumed = 0;        // the request's bytes in it
    bool released = false;         // they are gone
    QByteArray contentType;        // of what the engine reads
    // the MIME parts after the SOAP message: views into the buffer, which then stays
    // until the request is answered
    std::vector<Attachment> attachments;
    int fd = -1;
    Clock::time_point sendDeadline;
    QString localBase;
    QByteArray host;  // the Host header, empty when none came
};

// The engine reads from and writes through the exchange, on the exchange's socket,
// which it never closes.
void attachExchange(struct soap* s, Exchange& x);

// Null when the engine serves no request.
Exchange* exchange(struct soap* s);
RequestLog* requestLog(struct soap* s);

// A handler runs once the engine has read the whole message: the request's bytes go
// before the handler's own work (a photo decoded and stored) takes room of its own. What
// came after them on the connection (a pipelined request) stays.
void releaseRequest(struct soap* s);

}  // namespace soapkx
