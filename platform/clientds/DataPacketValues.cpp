#include "DataPacketValues.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>

namespace ado::packet {

const QString kErrorClass = QStringLiteral("EDBClient");

[[noreturn]] void fail(const QString& message)
{
    throw Error(kErrorClass, message);
}

QString typeName(FieldType type)
{
    switch (type) {
    case FieldType::Integer: return QStringLiteral("integer");
    case FieldType::Float: return QStringLiteral("float");
    case FieldType::Text: return QStringLiteral("text");
    case FieldType::Boolean: return QStringLiteral("boolean");
    case FieldType::DateTime: return QStringLiteral("datetime");
    case FieldType::Blob: return QStringLiteral("blob");
    case FieldType::Unknown: break;
    }
    return QStringLiteral("unknown");
}

bool typeFromName(QStringView name, FieldType* type)
{
    static const FieldType all[] = {FieldType::Unknown, FieldType::Integer, FieldType::Float, FieldType::Text,
                                    FieldType::Boolean, FieldType::DateTime, FieldType::Blob};
    for (FieldType t : all)
        if (name == typeName(t)) {
            *type = t;
            return true;
        }
    return false;
}

// XML 1.0 cannot carry most control characters nor lone surrogates.
bool xmlSafe(QStringView text)
{
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= n || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

FieldDef textField()
{
    FieldDef f;
    f.type = FieldType::Text;
    return f;
}

qsizetype valueLimit(const QByteArray& packet) { return qMin<qsizetype>(packet.size() / 2 + 65536, MaxDataPacketValues); }

// Whether the rows of a packet with `fields` fields stay within valueLimit once read;
// checked before any row is, so a packet of empty rows never unfolds in memory.
// "<ROW" opens every row (and ROWDATA), and markup cannot hide in attribute values.
bool withinValueLimit(const QByteArray& packet, int fields)
{
    const qsizetype rows = packet.count("<ROW") - packet.count("<ROWDATA");
    return rows <= valueLimit(packet) / qMax(fields, 1);
}

QString columnLabel(const FieldDef& field) { return QStringLiteral("\"%1\"").arg(field.name); }

// The text of one value; `base64Text` tells that a text went out as x<i>.
QString encodeValue(const FieldDef& field, const QVariant& value, bool* base64Text)
{
    *base64Text = false;
    bool ok = true;
    switch (field.type) {
    case FieldType::Integer: {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        const qint64 v = value.toLongLong(&ok);
        if (!ok)
            fail(QCoreApplication::translate("ado::DataPacket", "El valor del campo %1 no es un entero.").arg(columnLabel(field)));
        return QString::number(v);
    }
    case FieldType::Float: {
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            fail(QCoreApplication::translate("ado::DataPacket", "El valor del campo %1 no es un número.").arg(columnLabel(field)));
        return QString::number(v, 'g', 17);
    }
    case FieldType::Boolean:
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed().toLower();
            if (s == u"true" || s == u"-1" || s == u"1")
                return QStringLiteral("TRUE");
            if (s == u"false" || s == u"0")
                return QStringLiteral("FALSE");
            fail(QCoreApplication::translate("ado::DataPacket", "El valor del campo %1 no es lógico.").arg(columnLabel(field)));
        }
        if (!value.canConvert<bool>())
            fail(QCoreApplication::translate("ado::DataPacket", "El valor del campo %1 no es lógico.").arg(columnLabel(field)));
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FieldType::DateTime: {
        QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            fail(QCoreApplication::translate("ado::DataPacket", "El valor del campo %1 no es una fecha y hora.").arg(columnLabel(field)));
        dt = dt.toOffsetFromUtc(dt.offsetFromUtc());
        return dt.toString(Qt::ISODateWithMs);
    }
    case FieldType::Blob:
        return QString::fromLatin1(value.toByteArray().toBase64());
    case FieldType::Text:
    case FieldType::Unknown:
        break;
    }
    const QString text = value.toString();
    if (xmlSafe(text))
        return text;
    *base64Text = true;
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QVariant decodeValue(const FieldDef& field, QStringView text, bool base64Text)
{
    bool ok = true;
    if (base64Text) {
        if (field.type != FieldType::Text && field.type != FieldType::Unknown)
            fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos codifica como texto el campo %1.").arg(columnLabel(field)));
        auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos tiene un texto mal codificado en el campo %1.").arg(columnLabel(field)));
        return QString::fromUtf8(*decoded);
    }
    switch (field.type) {
    case FieldType::Integer: {
        const qint64 v = text.toLongLong(&ok);
        if (!ok)
            break;
        return QVariant::fromValue(v);
    }
    case FieldType::Float: {
        const double v = text.toDouble(&ok);
        if (!ok)
            break;
        return v;
    }
    case FieldType::Boolean:
        if (text == u"TRUE")
            return true;
        if (text == u"FALSE")
            return false;
        ok = false;
        break;
    case FieldType::DateTime: {
        const QDateTime dt = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
        if (!dt.isValid()) {
            ok = false;
            break;
        }
        return dt.toLocalTime();
    }
    case FieldType::Blob: {
        auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            ok = false;
            break;
        }
        return *decoded;
    }
    case FieldType::Text:
    case FieldType::Unknown:
        return text.toString();
    }
    fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos tiene un valor de tipo %1 no válido en el campo %2.")
             .arg(typeName(field.type), columnLabel(field)));
}

}  // namespace ado::packet
