#include "SoapTypes.h"

#include "soapH.h"

#include <QUrl>

#include <cstring>

namespace kxsoap {

std::string toXsdDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QDateTime local = value.toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString();
}

QDateTime fromXsdDateTime(const std::string& text)
{
    const QString s = QString::fromStdString(text).trimmed();
    if (s.isEmpty())
        return {};
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODate);
    return dt;
}

static unsigned char* copyIn(struct soap* soap, const QByteArray& bytes)
{
    auto* p = static_cast<unsigned char*>(soap_malloc(soap, size_t(bytes.size())));
    if (!p)
        throw std::bad_alloc();
    std::memcpy(p, bytes.constData(), size_t(bytes.size()));
    return p;
}

xsd__base64Binary toBinary(struct soap* soap, const QByteArray& bytes)
{
    xsd__base64Binary b;
    b.__ptr = nullptr;
    b.__size = 0;
    if (!bytes.isEmpty()) {
        b.__ptr = copyIn(soap, bytes);
        b.__size = int(bytes.size());
    }
    return b;
}

QByteArray fromBinary(const xsd__base64Binary& value)
{
    if (!value.__ptr || value.__size <= 0)
        return {};
    return QByteArray(reinterpret_cast<const char*>(value.__ptr), value.__size);
}

ns__TSOAPAttachment attachment(struct soap* soap, const QByteArray& bytes, const char* contentId)
{
    ns__TSOAPAttachment ref;
    ref.href = nullptr;
    if (bytes.isEmpty())
        return ref;
    if (!(soap->omode & SOAP_ENC_MIME))
        soap_set_mime(soap, nullptr, nullptr);
    const std::string id = std::string("<") + contentId + ">";
    if (soap_set_mime_attachment(soap, reinterpret_cast<char*>(copyIn(soap, bytes)), size_t(bytes.size()),
                                 SOAP_MIME_BINARY, "application/octet-stream", id.c_str(), nullptr, nullptr))
        throw std::bad_alloc();
    ref.href = soap_new_std__string(soap);
    *ref.href = std::string("cid:") + contentId;
    return ref;
}

std::optional<QByteArray> attachedBytes(struct soap* soap, const ns__TSOAPAttachment& ref)
{
    if (!ref.href || ref.href->empty())
        return std::nullopt;
    QByteArray want = QByteArray::fromStdString(*ref.href);
    if (!want.startsWith("cid:"))
        return std::nullopt;
    want = QUrl::fromPercentEncoding(want.mid(4)).toUtf8();
    for (soap_multipart::iterator i = soap->mime.begin(); i != soap->mime.end(); ++i) {
        const soap_multipart& part = *i;
        if (!part.id)
            continue;
        QByteArray id(part.id);
        if (id.startsWith('<') && id.endsWith('>'))
            id = id.mid(1, id.size() - 2);
        if (id == want)
            return part.ptr ? QByteArray::fromRawData(part.ptr, qsizetype(part.size)) : QByteArray();
    }
    return std::nullopt;
}

}  // namespace kxsoap
