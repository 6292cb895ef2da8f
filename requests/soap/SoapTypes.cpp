#include "SoapTypes.h"

#include "kxsoapH.h"

#include <QTimeZone>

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

xsd__base64Binary toBinary(struct soap* soap, const QByteArray& bytes)
{
    xsd__base64Binary b;
    b.__ptr = nullptr;
    b.__size = 0;
    b.id = nullptr;
    b.type = nullptr;
    b.options = nullptr;
    if (!bytes.isEmpty()) {
        b.__ptr = static_cast<unsigned char*>(soap_malloc(soap, size_t(bytes.size())));
        if (!b.__ptr)
            throw std::bad_alloc();
        std::memcpy(b.__ptr, bytes.constData(), size_t(bytes.size()));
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

}  // namespace kxsoap
