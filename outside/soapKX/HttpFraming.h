// Where one HTTP request ends in the bytes a client has sent so far. The service reads
// whole requests before any thread parses them, so a slow client costs a buffer and not a
// serving thread, and bytes after the first request (a pipelined second one) stay for the
// next round. A complete request comes back in one plain form (Content-Length body, no
// chunks, no Expect), which is all the SOAP engine is given.
#pragma once

#include <QByteArray>

namespace soapkx {

struct HttpFrame {
    enum class State { Incomplete, Complete, Bad };
    State state = State::Incomplete;

    // Bad: the status to answer before closing (400, 411, 413, 415, 431, 501, 505).
    int status = 0;

    // Incomplete: the headers are in and the client waits for "100 Continue".
    bool expectsContinue = false;
    // Incomplete: the buffer size at which the request is whole (a Content-Length body);
    // 0 when not known yet.
    qsizetype needed = 0;

    // Complete:
    qsizetype consumed = 0;  // bytes of the buffer that this request took
    // plain form only: the request line and headers as the SOAP engine reads them (no
    // chunks, no Expect, a Content-Length), and the body: a view into the buffer, valid
    // while the buffer stays as it is
    QByteArray head;
    QByteArray body;
    QByteArray method;
    QByteArray contentType;  // as sent, parameters included
    QByteArray host;         // the Host header; empty when none came
    bool keepAlive = false;  // what the client asked for
};

inline constexpr qsizetype MaxHttpHeaderBytes = 32 * 1024;

// Where the request at the start of `buffer` ends (head and body stay empty).
HttpFrame frameHttpRequest(const QByteArray& buffer, qsizetype maxBodyBytes);
// The same, with the request in plain form. The body is not copied: a chunked one is
// joined where it lies, which changes the bytes the request took (and none after them).
HttpFrame plainHttpRequest(QByteArray& buffer, qsizetype maxBodyBytes);

// Where the headers of the request at the start of `buffer` end (just past the blank
// line), searching from `from` on; -1 when not in yet. Lets a reader look at new bytes only.
qsizetype findHeaderEnd(const QByteArray& buffer, qsizetype from = 0);

// A chunked body may not come in more pieces than this (each read looks at them all).
inline constexpr int MaxHttpChunks = 65536;

// The reason phrase of the statuses above.
const char* httpReason(int status);

}  // namespace soapkx
