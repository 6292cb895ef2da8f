#include "MimeAttachments.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>

namespace soapkx {

namespace {

QByteArray parameter(const QByteArray& contentType, const QByteArray& name)
{
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts[i].trimmed();
        const qsizetype eq = p.indexOf('=');
        if (eq > 0 && p.left(eq).trimmed().toLower() == name) {
            QByteArray v = p.mid(eq + 1).trimmed();
            if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return {};
}

struct MimePart {
    QByteArray id;  // Content-ID as sent, <> included
    QByteArray type;
    QByteArray encoding;  // Content-Transfer-Encoding, lower case
    qsizetype from = 0;
    qsizetype length = 0;
};

// The first blank line after the '\n' at `from`, LF or CRLF: where the headers end and the
// content starts. One look at each line, where a search for each form would run on into the
// content of every part that uses the other.
bool blankLine(const QByteArray& body, qsizetype from, qsizetype* headersEnd, qsizetype* contentStart)
{
    const char* p = body.constData();
    const qsizetype n = body.size();
    for (qsizetype k = from; k >= 0 && k < n; k = body.indexOf('\n', k + 1)) {
        if (k + 1 < n && p[k + 1] == '\n') {
            *headersEnd = k;
            *contentStart = k + 2;
            return true;
        }
        if (k > from && p[k - 1] == '\r' && k + 2 < n && p[k + 1] == '\r' && p[k + 2] == '\n') {
            *headersEnd = k - 1;
            *contentStart = k + 3;
            return true;
        }
    }
    return false;
}

// The parts of a multipart/related body, in order, the SOAP message first (named by the
// start parameter when there is one). Empty error when well formed.
QString mimeParts(const QByteArray& contentType, const QByteArray& body, QList<MimePart>* parts)
{
    const QString bad = QCoreApplication::translate("soapKX", "El mensaje MIME está mal formado.");
    const QByteArray boundary = parameter(contentType, "boundary");
    if (boundary.isEmpty())
        return bad;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.startsWith(delimiter) ? 0 : body.indexOf("\n" + delimiter);
    if (at < 0)
        return bad;
    if (at > 0)
        ++at;
    while (QByteArrayView(body.constData() + at + delimiter.size(), qMin<qsizetype>(2, body.size() - at - delimiter.size())) != "--") {
        const qsizetype lineEnd = body.indexOf('\n', at);
        if (lineEnd < 0)
            return bad;
        qsizetype headersEnd = -1, contentStart = -1;
        if (!blankLine(body, lineEnd, &headersEnd, &contentStart))
            return bad;
        MimePart part;
        for (const QByteArray& line : body.mid(lineEnd + 1, headersEnd - lineEnd - 1).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = colon > 0 ? line.left(colon).trimmed().toLower() : QByteArray();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-id")
                part.id = value;
            else if (name == "content-type")
                part.type = value;
            else if (name == "content-transfer-encoding")
                part.encoding = value.toLower();
        }
        qsizetype end = body.indexOf("\n" + delimiter, contentStart);
        if (end < 0)
            return bad;
        at = end + 1;
        if (end > contentStart && body[end - 1] == '\r')
            --end;
        part.from = contentStart;
        part.length = end - contentStart;
        parts->append(part);
    }
    if (parts->isEmpty())
        return bad;
    const QByteArray start = parameter(contentType, "start");
    if (!start.isEmpty() && parts->first().id != start)
        return QCoreApplication::translate("soapKX", "El mensaje SOAP debe ser la primera parte MIME.");
    return {};
}

bool isMultipart(const QByteArray& contentType)
{
    return contentType.trimmed().toLower().startsWith("multipart/related");
}

}  // namespace

QString soapPart(const QByteArray& contentType, const QByteArray& body, qsizetype* from, qsizetype* length)
{
    *from = 0;
    *length = body.size();
    if (!isMultipart(contentType))
        return {};
    QList<MimePart> parts;
    const QString error = mimeParts(contentType, body, &parts);
    if (error.isEmpty()) {
        *from = parts.first().from;
        *length = parts.first().length;
    }
    return error;
}

std::optional<SplitRequest> splitAttachments(const QByteArray& head, const QByteArray& body,
                                             const QByteArray& contentType)
{
    QList<MimePart> parts;
    if (!isMultipart(contentType) || !mimeParts(contentType, body, &parts).isEmpty())
        return std::nullopt;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (!parts[i].encoding.isEmpty() && parts[i].encoding != "binary" && parts[i].encoding != "8bit" &&
            parts[i].encoding != "7bit")
            return std::nullopt;
    const MimePart& message = parts.first();
    if (!message.type.isEmpty() && !message.type.trimmed().toLower().startsWith("text/xml"))
        return std::nullopt;  // XOP and the like: the engine's own reading
    SplitRequest split;
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        const QByteArray lower = l.toLower();
        if (!l.isEmpty() && !lower.startsWith("content-type:") && !lower.startsWith("content-length:"))
            split.head += l + "\r\n";
    }
    split.contentType = message.type.isEmpty() ? QByteArrayLiteral("text/xml; charset=utf-8") : message.type;
    split.head += "Content-Type: " + split.contentType + "\r\nContent-Length: " + QByteArray::number(message.length) +
                  "\r\n\r\n";
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QByteArray id = parts[i].id;
        if (id.startsWith('<') && id.endsWith('>'))
            id = id.mid(1, id.size() - 2);
        split.attachments.push_back({id, QByteArray::fromRawData(body.constData() + parts[i].from, parts[i].length)});
    }
    split.body = QByteArray::fromRawData(body.constData() + message.from, message.length);
    return split;
}

}  // namespace soapkx
