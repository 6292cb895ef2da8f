#include "HttpFraming.h"

#include <QList>

#include <cstring>

namespace soapkx {

namespace {

HttpFrame bad(int status)
{
    HttpFrame f;
    f.state = HttpFrame::State::Bad;
    f.status = status;
    return f;
}

bool isToken(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArray("!#$%&'*+-.^_`|~").contains(c);
}

// Digits only, no sign, no blanks inside; false above limit.
bool decimal(const QByteArray& text, qsizetype limit, qsizetype* value)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    qsizetype v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    *value = v;
    return v <= limit;
}

// The comma-separated tokens of a header value, lower case.
QList<QByteArray> tokens(const QByteArray& value)
{
    QList<QByteArray> out;
    for (const QByteArray& part : value.split(','))
        if (const QByteArray t = part.trimmed().toLower(); !t.isEmpty())
            out << t;
    return out;
}

// Result of reading a chunked body: -1 incomplete, -2 malformed, -3 too large, else the
// offset just past the last chunk's trailer. With `out` (the writable bytes of `buffer`,
// in a second pass over a body the first found whole) the chunks' data is moved together
// to where the first chunk begins and *joined is its size; it only ever moves back over
// bytes already read.
qsizetype readChunks(const QByteArray& buffer, qsizetype pos, qsizetype maxBody, char* out = nullptr,
                     qsizetype* joined = nullptr)
{
    const qsizetype start = pos;
    qsizetype total = 0;
    for (int chunks = 0;; ++chunks) {
        if (chunks > MaxHttpChunks)
            return -2;
        const qsizetype eol = buffer.indexOf('\n', pos);
        if (eol < 0)
            return buffer.size() - pos > 1024 ? -2 : -1;
        QByteArray line = buffer.mid(pos, eol - pos);
        if (line.endsWith('\r'))
            line.chop(1);
        if (const qsizetype semicolon = line.indexOf(';'); semicolon >= 0)
            line.truncate(semicolon);
        line = line.trimmed();
        if (line.isEmpty() || line.size() > 15)
            return -2;
        qsizetype size = 0;
        for (const char c : line) {
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return -2;
            size = size * 16 + digit;
        }
        pos = eol + 1;
        if (size == 0) {
            // trailer lines up to an empty one
            for (;;) {
                const qsizetype end = buffer.indexOf('\n', pos);
                if (end < 0)
                    return buffer.size() - pos > MaxHttpHeaderBytes ? -2 : -1;
                const bool empty = end == pos || (end == pos + 1 && buffer[pos] == '\r');
                pos = end + 1;
                if (empty)
                    return pos;
            }
        }
        total += size;
        if (total > maxBody)
            return -3;
        if (buffer.size() - pos < size + 2)
            return -1;
        if (out) {
            std::memmove(out + start + (total - size), buffer.constData() + pos, size_t(size));
            *joined = total;
        }
        pos += size;
        if (buffer[pos] == '\r')
            ++pos;
        if (buffer[pos] != '\n')
            return -2;
        ++pos;
    }
}

}  // namespace

qsizetype findHeaderEnd(const QByteArray& buffer, qsizetype from)
{
    qsizetype start = 0;
    while (start < buffer.size() && (buffer[start] == '\r' || buffer[start] == '\n'))
        ++start;
    from = qMax(start, from - 3);  // a blank line may straddle what was searched before
    for (qsizetype i = buffer.indexOf('\n', from); i >= 0; i = buffer.indexOf('\n', i + 1)) {
        if (i + 1 < buffer.size() && buffer[i + 1] == '\n')
            return i + 2;
        if (i + 2 < buffer.size() && buffer[i + 1] == '\r' && buffer[i + 2] == '\n')
            return i + 3;
    }
    return -1;
}

namespace {

// writable: the bytes of `buffer`, given when the plain form is wanted (plainHttpRequest).
HttpFrame frame(const QByteArray& buffer, qsizetype maxBodyBytes, char* writable)
{
    // Blank lines before a request are allowed and skipped.
    qsizetype start = 0;
    while (start < buffer.size() && (buffer[start] == '\r' || buffer[start] == '\n'))
        ++start;
    const qsizetype headerEnd = findHeaderEnd(buffer);
    if (headerEnd < 0)
        return buffer.size() - start > MaxHttpHeaderBytes ? bad(431) : HttpFrame{};
    if (headerEnd - start > MaxHttpHeaderBytes)
        return bad(431);

    QList<QByteArray> lines = buffer.mid(start, headerEnd - start).split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return bad(400);

    const QList<QByteArray> requestLine = lines.first().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || requestLine[1].isEmpty())
        return bad(400);
    for (const char c : requestLine[0])
        if (!isToken(c))
            return bad(400);
    for (const char c : requestLine[1])
        if (uchar(c) <= 0x20 || c == 0x7F)
            return bad(400);
    const QByteArray& version = requestLine[2];
    if (!version.startsWith("HTTP/"))
        return bad(400);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return bad(505);
    const bool http11 = version == "HTTP/1.1";

    HttpFrame frame;
    frame.method = requestLine[0];
    if (frame.method != "GET" && frame.method != "POST")
        return bad(501);

    QByteArray kept = lines.first() + "\r\n";
    bool hasLength = false, chunked = false, close = false, keepAliveAsked = false, expect = false;
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith(' ') || line.startsWith('\t'))
            return bad(400);  // folded header lines are a smuggling vector
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return bad(400);
        const QByteArray name = line.left(colon).toLower();
        for (const char c : name)
            if (!isToken(c))
                return bad(400);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (value.contains('\0') || value.contains('\r'))
            return bad(400);
        if (name == "content-length") {
            qsizetype v = 0;
            if (!decimal(value, maxBodyBytes, &v))
                return value.size() > 0 && value.size() <= 18 && value.toLongLong() > maxBodyBytes ? bad(413) : bad(400);
            if (hasLength && v != length)
                return bad(400);
            hasLength = true;
            length = v;
            continue;
        }
        if (name == "transfer-encoding") {
            if (tokens(value) != QList<QByteArray>{"chunked"} || chunked)
                return bad(501);
            chunked = true;
            continue;
        }
        if (name == "expect") {
            if (value.toLower() != "100-continue")
                return bad(417);
            expect = true;
            continue;
        }
        if (name == "content-encoding") {
            if (value.toLower() != "identity")
                return bad(415);
            continue;
        }
        if (name == "connection") {
            for (const QByteArray& t : tokens(value)) {
                close = close || t == "close";
                keepAliveAsked = keepAliveAsked || t == "keep-alive";
            }
        }
        if (name == "content-type") {
            if (value.toLower().startsWith("application/dime"))
                return bad(415);  // the programs send SOAP with MIME attachments only
            frame.contentType = value;
        }
        if (name == "host") {
            if (!frame.host.isEmpty() && frame.host != value)
                return bad(400);
            frame.host = value;
        }
        kept += line + "\r\n";
    }
    if (hasLength && chunked)
        return bad(400);
    if (frame.method == "POST" && !hasLength && !chunked)
        return bad(411);
    frame.keepAlive = http11 ? !close : keepAliveAsked && !close;

    qsizetype end = headerEnd;
    if (chunked) {
        end = readChunks(buffer, headerEnd, maxBodyBytes);
        if (end >= 0 && writable)
            readChunks(buffer, headerEnd, maxBodyBytes, writable, &length);
        if (end == -2)
            return bad(400);
        if (end == -3)
            return bad(413);
    } else if (buffer.size() - headerEnd >= length) {
        end = headerEnd + length;
    } else {
        end = -1;
    }
    if (end < 0) {
        frame.state = HttpFrame::State::Incomplete;
        frame.expectsContinue = expect && (chunked || length > 0) && buffer.size() == headerEnd;
        if (!chunked)
            frame.needed = headerEnd + length;
        return frame;
    }

    frame.state = HttpFrame::State::Complete;
    frame.consumed = end;
    if (!writable)
        return frame;
    frame.head = kept + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
    frame.body = QByteArray::fromRawData(buffer.constData() + headerEnd, length);
    return frame;
}

}  // namespace

HttpFrame frameHttpRequest(const QByteArray& buffer, qsizetype maxBodyBytes)
{
    return frame(buffer, maxBodyBytes, nullptr);
}

HttpFrame plainHttpRequest(QByteArray& buffer, qsizetype maxBodyBytes)
{
    char* writable = buffer.data();  // detached: the body is joined in bytes of its own
    return frame(buffer, maxBodyBytes, writable);
}

const char* httpReason(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 417: return "Expectation Failed";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Error";
    }
}

}  // namespace soapkx
