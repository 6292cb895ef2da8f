// multipart/related requests: where their SOAP message lies, and their attachments read
// where they came in.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace soapkx {

// A MIME part after the SOAP message: its Content-ID without <>, and its bytes.
using Attachment = std::pair<QByteArray, QByteArray>;

// Where the SOAP message lies in a body: the whole body, or the first part of a
// multipart/related one (the part the engine reads as the message). Empty error when
// found.
QString soapPart(const QByteArray& contentType, const QByteArray& body, qsizetype* from, qsizetype* length);

// A request as the SOAP engine is to read it: its SOAP part alone, the attachments apart.
// Body and attachments are views into the body they came from.
struct SplitRequest {
    QByteArray head;  // request line and headers, the type and length those of the SOAP part
    QByteArray contentType;
    QByteArray body;
    std::vector<Attachment> attachments;
};

// A multipart request whose attachments come as they are (no transfer encoding to undo)
// goes to the engine as its SOAP part alone; the attachments stay where they came in and
// the handlers take them from there, where the engine would have copied them twice.
// None: the engine reads the request as it came.
std::optional<SplitRequest> splitAttachments(const QByteArray& head, const QByteArray& body,
                                             const QByteArray& contentType);

}  // namespace soapkx
