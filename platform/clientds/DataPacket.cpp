#include "DataPacket.h"

#include <QCoreApplication>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace ado {

namespace {

const QString kErrorClass = QStringLiteral("EDBClient");
// A row that carries no error; -1 and up are error indexes (-1: the whole delta).
constexpr int kNoError = std::numeric_limits<int>::min();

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

// Whether the rows of a packet with `fields` fields stay within MaxDataPacketValues once
// read; checked before any row is, so a packet of empty rows never unfolds in memory.
// "<ROW" opens every row (and ROWDATA), and markup cannot hide in attribute values.
bool withinValueLimit(const QByteArray& packet, int fields)
{
    const qsizetype rows = packet.count("<ROW") - packet.count("<ROWDATA");
    return rows <= MaxDataPacketValues / qMax(fields, 1);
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

// ---- writing ----

// The escape of an attribute value's character (quotes, markup and the blanks that
// attribute normalisation would change); null for one written as it is.
const char* escapeOf(char16_t c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    case '\r': return "&#13;";
    default: return nullptr;
    }
}

// Appends text as the escaped UTF-8 of an attribute value, in one pass and with no copy in
// between, when XML can carry all of it (as xmlSafe tells); else appends nothing, false.
bool appendXmlText(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() * 6);  // "&quot;" is the longest a unit can grow
    char* o = out.data() + start;
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (c < 0x80) {
            if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD)
                break;
            if (const char* rep = escapeOf(c)) {
                while (*rep)
                    *o++ = *rep++;
            } else {
                *o++ = char(c);
            }
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c)) {
            if (p + 1 == end || !QChar::isLowSurrogate(p[1]))
                break;
            const char32_t u = QChar::surrogateToUcs4(c, *++p);
            *o++ = char(0xF0 | (u >> 18));
            *o++ = char(0x80 | ((u >> 12) & 0x3F));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            break;
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        }
    }
    if (p < end) {
        out.truncate(start);
        return false;
    }
    out.truncate(o - out.constData());
    return true;
}

// Appends text as the UTF-8 of an XML attribute value.
void appendEscaped(QByteArray& out, QStringView text)
{
    if (appendXmlText(out, text))
        return;
    const QByteArray utf8 = text.toUtf8();
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    const char* run = p;
    for (; p < end; ++p) {
        const char* rep = escapeOf(static_cast<unsigned char>(*p));
        if (!rep)
            continue;
        out.append(run, p - run);
        out.append(rep);
        run = p + 1;
    }
    out.append(run, p - run);
}

void appendAttribute(QByteArray& out, const char* name, QStringView value)
{
    out.append(' ');
    out.append(name);
    out.append("=\"");
    appendEscaped(out, value);
    out.append('"');
}

// Appends ` f<index>="` (or x<index> for a text in base64).
void appendValueName(QByteArray& out, bool base64Text, int index)
{
    char name[24] = {' ', base64Text ? 'x' : 'f'};
    char* end = std::to_chars(name + 2, name + sizeof name - 2, index).ptr;
    *end++ = '=';
    *end++ = '"';
    out.append(name, end - name);
}

// Appends the attribute of a value of the common kinds (an integer or boolean held as
// such, a text that XML can carry) the way encodeValue would write it; false for the rest.
bool appendCommonValue(QByteArray& out, const FieldDef& field, const QVariant& value, int index)
{
    const int type = value.typeId();
    switch (field.type) {
    case FieldType::Integer: {
        qint64 v;
        if (type == QMetaType::LongLong)
            v = value.toLongLong();
        else if (type == QMetaType::Int)
            v = value.toInt();
        else
            return false;
        appendValueName(out, false, index);
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
        break;
    }
    case FieldType::Boolean:
        if (type != QMetaType::Bool)
            return false;
        appendValueName(out, false, index);
        out.append(value.toBool() ? "TRUE" : "FALSE");
        break;
    case FieldType::Text:
    case FieldType::Unknown: {
        if (type != QMetaType::QString)
            return false;
        const qsizetype start = out.size();
        appendValueName(out, false, index);
        if (!appendXmlText(out, *static_cast<const QString*>(value.constData()))) {
            out.truncate(start);
            return false;
        }
        break;
    }
    default:
        return false;
    }
    out.append('"');
    return true;
}

class PacketWriter {
public:
    explicit PacketWriter(const QVector<FieldDef>& fields) : fields_(fields)
    {
        out_.reserve(4096);
        out_.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATAPACKET Version=\"1\"><METADATA><FIELDS>");
        for (const FieldDef& f : fields) {
            out_.append("<FIELD");
            appendAttribute(out_, "attrname", f.name);
            appendAttribute(out_, "fieldtype", typeName(f.type));
            appendAttribute(out_, "WIDTH", QString::number(f.size));
            if (!f.baseTable.isEmpty())
                appendAttribute(out_, "basetable", f.baseTable);
            if (!f.baseColumn.isEmpty())
                appendAttribute(out_, "basecolumn", f.baseColumn);
            out_.append("/>");
        }
        out_.append("</FIELDS></METADATA><ROWDATA>");
    }

    void row(const Row& values, const QString& state = {}, int errorIndex = kNoError, const QString& message = {})
    {
        if (values.size() != fields_.size())
            fail(QCoreApplication::translate("ado::DataPacket", "Una fila tiene %1 valores para %2 campos.").arg(values.size()).arg(fields_.size()));
        out_.append("<ROW");
        if (!state.isEmpty())
            appendAttribute(out_, "RowState", state);
        if (errorIndex != kNoError) {
            appendAttribute(out_, "ErrorIndex", QString::number(errorIndex));
            bool b64 = false;
            const QString text = encodeValue(textField(), message, &b64);
            appendAttribute(out_, b64 ? "ErrorMessage64" : "ErrorMessage", text);
        }
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].isNull() || appendCommonValue(out_, fields_[i], values[i], i))
                continue;
            bool b64 = false;
            const QString text = encodeValue(fields_[i], values[i], &b64);
            appendValueName(out_, b64, i);
            appendEscaped(out_, text);
            out_.append('"');
        }
        out_.append("/>");
        if (out_.size() > MaxDataPacketSize)
            tooLarge();
    }

    void change(const Change& c, int errorIndex = kNoError, const QString& message = {})
    {
        switch (c.kind) {
        case ChangeKind::Insert: row(c.newRow, QStringLiteral("inserted"), errorIndex, message); break;
        case ChangeKind::Delete: row(c.oldRow, QStringLiteral("deleted"), errorIndex, message); break;
        case ChangeKind::Update:
            row(c.oldRow, QStringLiteral("original"), errorIndex, message);
            row(c.newRow, QStringLiteral("modified"));
            break;
        }
    }

    QByteArray finish()
    {
        out_.append("</ROWDATA></DATAPACKET>\n");
        if (out_.size() > MaxDataPacketSize)
            tooLarge();
        return out_;
    }

private:
    [[noreturn]] static void tooLarge()
    {
        fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos supera el tamaño máximo de %1 MB.").arg(MaxDataPacketSize >> 20));
    }

    const QVector<FieldDef>& fields_;
    QByteArray out_;
};

// ---- reading ----

struct ParsedRow {
    Row values;
    QString state;
    int errorIndex = kNoError;
    QString message;
};

struct Parsed {
    QVector<FieldDef> fields;
    QVector<ParsedRow> rows;
};

// Any XML the stream reader accepts; the authority on what a packet is, and the one that
// words the errors.
Parsed readWithStreamReader(const QByteArray& packet)
{
    QXmlStreamReader xml(packet);
    Parsed result;
    auto bad = [&](const QString& what) {
        fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido (línea %1): %2").arg(xml.lineNumber()).arg(what));
    };
    auto nextElement = [&]() -> bool {  // false at the parent's end tag
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
            if (token == QXmlStreamReader::Characters && !xml.isWhitespace())
                bad(QCoreApplication::translate("ado::DataPacket", "texto inesperado"));
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                bad(QCoreApplication::translate("ado::DataPacket", "declaraciones no admitidas"));
        }
        bad(xml.hasError() ? xml.errorString() : QCoreApplication::translate("ado::DataPacket", "el paquete está incompleto"));
        return false;
    };
    auto expect = [&](const char* name) {
        if (!nextElement() || xml.name() != QLatin1String(name))
            bad(QCoreApplication::translate("ado::DataPacket", "se esperaba <%1>").arg(QLatin1String(name)));
    };

    expect("DATAPACKET");
    expect("METADATA");
    expect("FIELDS");
    while (nextElement()) {
        if (xml.name() != u"FIELD")
            bad(QCoreApplication::translate("ado::DataPacket", "se esperaba <FIELD>"));
        const auto attrs = xml.attributes();
        FieldDef f;
        f.name = attrs.value(QLatin1String("attrname")).toString();
        if (f.name.isEmpty())
            bad(QCoreApplication::translate("ado::DataPacket", "campo sin nombre"));
        if (!typeFromName(attrs.value(QLatin1String("fieldtype")), &f.type))
            bad(QCoreApplication::translate("ado::DataPacket", "tipo de campo desconocido \"%1\"").arg(attrs.value(QLatin1String("fieldtype"))));
        bool ok = true;
        f.size = attrs.hasAttribute(QLatin1String("WIDTH")) ? attrs.value(QLatin1String("WIDTH")).toInt(&ok) : 0;
        if (!ok || f.size < 0)
            bad(QCoreApplication::translate("ado::DataPacket", "tamaño de campo no válido"));
        f.baseTable = attrs.value(QLatin1String("basetable")).toString();
        f.baseColumn = attrs.value(QLatin1String("basecolumn")).toString();
        result.fields.append(f);
        if (nextElement())
            bad(QCoreApplication::translate("ado::DataPacket", "<FIELD> no admite contenido"));
    }
    if (nextElement())  // end of METADATA
        bad(QCoreApplication::translate("ado::DataPacket", "se esperaba </METADATA>"));
    expect("ROWDATA");
    const int fieldCount = int(result.fields.size());
    if (!withinValueLimit(packet, fieldCount))
        fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos tiene más de %1 valores.").arg(MaxDataPacketValues));
    while (nextElement()) {
        if (xml.name() != u"ROW")
            bad(QCoreApplication::translate("ado::DataPacket", "se esperaba <ROW>"));
        ParsedRow row;
        row.values.resize(fieldCount);
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            const QStringView name = a.name();
            if (name == u"RowState") {
                row.state = a.value().toString();
                continue;
            }
            if (name == u"ErrorIndex") {
                bool ok = false;
                row.errorIndex = a.value().toInt(&ok);
                if (!ok || row.errorIndex < -1)
                    bad(QCoreApplication::translate("ado::DataPacket", "índice de error no válido"));
                continue;
            }
            if (name == u"ErrorMessage") {
                row.message = a.value().toString();
                continue;
            }
            if (name == u"ErrorMessage64") {
                row.message = decodeValue(textField(), a.value(), true).toString();
                continue;
            }
            bool ok = false;
            const int index = name.size() > 1 ? name.mid(1).toInt(&ok) : -1;
            if (!ok || index < 0 || index >= fieldCount || (name[0] != u'f' && name[0] != u'x'))
                bad(QCoreApplication::translate("ado::DataPacket", "atributo desconocido \"%1\"").arg(name));
            row.values[index] = decodeValue(result.fields[index], a.value(), name[0] == u'x');
        }
        result.rows.append(std::move(row));
        if (nextElement())
            bad(QCoreApplication::translate("ado::DataPacket", "<ROW> no admite contenido"));
    }
    if (nextElement())  // end of DATAPACKET
        bad(QCoreApplication::translate("ado::DataPacket", "se esperaba </DATAPACKET>"));
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement || (token == QXmlStreamReader::Characters && !xml.isWhitespace()))
            bad(QCoreApplication::translate("ado::DataPacket", "contenido después de </DATAPACKET>"));
    }
    if (xml.hasError())
        bad(xml.errorString());
    return result;
}

// ---- reading, fast path ----
//
// The packets this layer writes use a small part of XML: the declaration it writes,
// elements, attributes in either quote with the predefined and character references, and
// blanks between elements. The scanner reads that part straight from the bytes, about ten
// times faster than the stream reader. At anything outside it (comments, CDATA, another
// declaration, a namespace, a raw tab in a value, an ill-formed or invalid packet) it
// gives up and the stream reader reads the packet again, so what is accepted and what is
// refused, and with which message, stays the stream reader's.

struct GiveUp {};

[[noreturn]] void giveUp() { throw GiveUp{}; }

struct Span {
    const char* p = nullptr;
    qsizetype n = 0;
    bool operator==(Span o) const { return n == o.n && std::memcmp(p, o.p, size_t(n)) == 0; }
    template <qsizetype N>
    bool is(const char (&text)[N]) const
    {
        return n == N - 1 && std::memcmp(p, text, N - 1) == 0;
    }
};

struct Attr {
    Span name;
    Span value;
};

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Printable ASCII without references: the bytes are the text.
bool isPlain(Span v)
{
    for (qsizetype i = 0; i < v.n; ++i) {
        const unsigned char c = static_cast<unsigned char>(v.p[i]);
        if (c < 0x20 || c >= 0x7F || c == '&' || c == '<')
            return false;
    }
    return true;
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The code point of the reference at p ('&'), p moved past its ';'.
char32_t reference(const char*& p, const char* end)
{
    const char* semi = static_cast<const char*>(std::memchr(p, ';', size_t(std::min<qsizetype>(end - p, 12))));
    if (!semi)
        giveUp();
    const Span ref{p + 1, semi - p - 1};
    p = semi + 1;
    if (ref.is("amp"))
        return '&';
    if (ref.is("lt"))
        return '<';
    if (ref.is("gt"))
        return '>';
    if (ref.is("quot"))
        return '"';
    if (ref.is("apos"))
        return '\'';
    if (ref.n < 2 || ref.p[0] != '#')
        giveUp();
    const bool hex = ref.p[1] == 'x';
    const char* d = ref.p + (hex ? 2 : 1);
    const char* dEnd = ref.p + ref.n;
    if (d == dEnd)
        giveUp();
    char32_t c = 0;
    for (; d < dEnd; ++d) {
        int v;
        if (*d >= '0' && *d <= '9')
            v = *d - '0';
        else if (hex && *d >= 'a' && *d <= 'f')
            v = *d - 'a' + 10;
        else if (hex && *d >= 'A' && *d <= 'F')
            v = *d - 'A' + 10;
        else
            giveUp();
        c = c * (hex ? 16 : 10) + char32_t(v);
        if (c > 0x10FFFF)
            giveUp();
    }
    if (!isXmlChar(c))
        giveUp();
    return c;
}

// The code point of the UTF-8 sequence at p (a lead byte of 0x80 or more), p moved past it.
char32_t utf8Sequence(const char*& p, const char* end)
{
    const auto byte = [&](qsizetype i) { return p + i < end ? static_cast<unsigned char>(p[i]) : 0u; };
    const unsigned lead = byte(0);
    int length;
    char32_t c, min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        giveUp();
    }
    for (int i = 1; i < length; ++i) {
        const unsigned b = byte(i);
        if ((b & 0xC0) != 0x80)
            giveUp();
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || !isXmlChar(c))  // overlong, surrogate, U+FFFE/U+FFFF, beyond U+10FFFF
        giveUp();
    p += length;
    return c;
}

// The text of an attribute value.
QString valueText(Span v)
{
    if (isPlain(v))
        return QString::fromLatin1(v.p, v.n);
    QString out(v.n, Qt::Uninitialized);  // every byte sequence gives at most as many units
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char* p = v.p;
    const char* end = v.p + v.n;
    while (p < end) {
        const unsigned char b = static_cast<unsigned char>(*p);
        char32_t c;
        if (b == '&') {
            c = reference(p, end);
        } else if (b >= 0x80) {
            c = utf8Sequence(p, end);
        } else if (b < 0x20 || b == 0x7F || b == '<') {
            giveUp();  // raw blanks in a value are normalised; the stream reader does that
        } else {
            c = b;
            ++p;
        }
        if (c >= 0x10000) {
            *o++ = QChar::highSurrogate(c);
            *o++ = QChar::lowSurrogate(c);
        } else {
            *o++ = char16_t(c);
        }
    }
    out.truncate(o - reinterpret_cast<char16_t*>(out.data()));
    return out;
}

// "-?[0-9]{1,18}": the integers that need no locale rules.
bool plainInteger(Span v, qint64* out)
{
    const char* b = v.p + (v.n > 0 && v.p[0] == '-' ? 1 : 0);
    const char* e = v.p + v.n;
    if (b == e || e - b > 18)
        return false;
    for (const char* d = b; d < e; ++d)
        if (*d < '0' || *d > '9')
            return false;
    const auto r = std::from_chars(v.p, e, *out);
    return r.ec == std::errc() && r.ptr == e;
}

QVariant scannedValue(const FieldDef& field, Span v, bool base64Text)
{
    if (!base64Text) {
        switch (field.type) {
        case FieldType::Text:
        case FieldType::Unknown:
            return valueText(v);
        case FieldType::Integer: {
            qint64 n = 0;
            if (plainInteger(v, &n))
                return QVariant::fromValue(n);
            break;
        }
        case FieldType::Boolean:
            if (v.is("TRUE"))
                return true;
            if (v.is("FALSE"))
                return false;
            break;
        default:
            break;
        }
    }
    return decodeValue(field, valueText(v), base64Text);
}

class Scanner {
public:
    explicit Scanner(const QByteArray& packet) : p_(packet.constData()), end_(p_ + packet.size()) {}

    void declaration()
    {
        static const char written[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        if (end_ - p_ >= 5 && std::memcmp(p_, "<?xml", 5) == 0) {
            if (end_ - p_ < qsizetype(sizeof written - 1) || std::memcmp(p_, written, sizeof written - 1) != 0)
                giveUp();
            p_ += sizeof written - 1;
        }
    }

    // The next start tag (true), or the end tag of `parent` (false).
    bool next(Span parent)
    {
        blanks();
        if (p_ + 1 >= end_ || *p_ != '<')
            giveUp();
        if (p_[1] == '/') {
            p_ += 2;
            if (!(name() == parent))
                giveUp();
            blanks();
            if (p_ >= end_ || *p_ != '>')
                giveUp();
            ++p_;
            return false;
        }
        ++p_;
        startTag();
        return true;
    }

    // The start tag just read, which must be `expected`.
    void expect(Span parent, const char* expected, bool mayBeEmpty)
    {
        if (!next(parent) || name_.n != qsizetype(std::strlen(expected))
            || std::memcmp(name_.p, expected, size_t(name_.n)) != 0 || (empty_ && !mayBeEmpty))
            giveUp();
    }

    // An element with no content but blanks.
    void noContent()
    {
        if (!empty_ && next(name_))
            giveUp();
    }

    void end()
    {
        blanks();
        if (p_ != end_)
            giveUp();
    }

    // Attributes the packet does not use still have to be well-formed and unique.
    void checkAttributes() const
    {
        for (qsizetype i = 0; i < attrs_.size(); ++i) {
            for (qsizetype j = 0; j < i; ++j)
                if (attrs_[i].name == attrs_[j].name)
                    giveUp();
            valueText(attrs_[i].value);
        }
    }

    Span tag() const { return name_; }
    bool empty() const { return empty_; }
    const QVarLengthArray<Attr, 32>& attributes() const { return attrs_; }

private:
    void blanks()
    {
        while (p_ < end_ && isBlank(*p_))
            ++p_;
    }

    Span name()
    {
        const char* start = p_;
        if (p_ >= end_ || !isNameStart(*p_))
            giveUp();
        while (++p_ < end_ && isNameChar(*p_)) {
        }
        return {start, p_ - start};
    }

    void startTag()
    {
        name_ = name();
        attrs_.clear();
        for (;;) {
            const char* before = p_;
            blanks();
            if (p_ >= end_)
                giveUp();
            if (*p_ == '>') {
                ++p_;
                empty_ = false;
                return;
            }
            if (*p_ == '/') {
                if (p_ + 1 >= end_ || p_[1] != '>')
                    giveUp();
                p_ += 2;
                empty_ = true;
                return;
            }
            if (p_ == before)
                giveUp();  // no blank before the attribute
            Attr a;
            a.name = name();
            if (a.name.n >= 3 && std::memcmp(a.name.p, "xml", 3) == 0)
                giveUp();  // namespace declarations and reserved names
            blanks();
            if (p_ >= end_ || *p_ != '=')
                giveUp();
            ++p_;
            blanks();
            if (p_ >= end_ || (*p_ != '"' && *p_ != '\''))
                giveUp();
            const char quote = *p_++;
            const char* close = static_cast<const char*>(std::memchr(p_, quote, size_t(end_ - p_)));
            if (!close)
                giveUp();
            a.value = {p_, close - p_};
            p_ = close + 1;
            attrs_.append(a);
        }
    }

    const char* p_;
    const char* end_;
    Span name_;
    bool empty_ = false;
    QVarLengthArray<Attr, 32> attrs_;
};

std::optional<Parsed> scan(const QByteArray& packet)
{
    try {
        Scanner s(packet);
        Parsed result;
        s.declaration();
        s.expect({}, "DATAPACKET", false);
        s.checkAttributes();
        const Span root = s.tag();
        s.expect(root, "METADATA", false);
        s.checkAttributes();
        const Span metadata = s.tag();
        s.expect(metadata, "FIELDS", true);
        s.checkAttributes();
        const Span fields = s.tag();
        if (!s.empty()) {
            while (s.next(fields)) {
                if (!s.tag().is("FIELD"))
                    giveUp();
                s.checkAttributes();
                FieldDef f;
                bool typed = false, sized = false;
                for (const Attr& a : s.attributes()) {
                    if (a.name.is("attrname")) {
                        f.name = valueText(a.value);
                    } else if (a.name.is("fieldtype")) {
                        typed = typeFromName(valueText(a.value), &f.type);
                    } else if (a.name.is("WIDTH")) {
                        f.size = QStringView(valueText(a.value)).toInt(&sized);
                        if (!sized || f.size < 0)
                            giveUp();
                    } else if (a.name.is("basetable")) {
                        f.baseTable = valueText(a.value);
                    } else if (a.name.is("basecolumn")) {
                        f.baseColumn = valueText(a.value);
                    }
                }
                if (f.name.isEmpty() || !typed)
                    giveUp();
                result.fields.append(std::move(f));
                s.noContent();
            }
        }
        if (s.next(metadata))
            giveUp();
        s.expect(root, "ROWDATA", true);
        s.checkAttributes();
        const Span rowdata = s.tag();
        const int fieldCount = int(result.fields.size());
        if (!withinValueLimit(packet, fieldCount))
            giveUp();  // the stream reader words the error
        QVarLengthArray<bool, 64> seen(fieldCount);
        if (!s.empty()) {
            while (s.next(rowdata)) {
                if (!s.tag().is("ROW"))
                    giveUp();
                ParsedRow row;
                row.values.resize(fieldCount);
                std::fill(seen.begin(), seen.end(), false);
                bool hasState = false, hasIndex = false, hasMessage = false, hasMessage64 = false;
                auto once = [](bool& flag) {
                    if (flag)
                        giveUp();
                    flag = true;
                };
                for (const Attr& a : s.attributes()) {
                    const Span n = a.name;
                    if (n.n >= 2 && (n.p[0] == 'f' || n.p[0] == 'x') && n.n <= 10 && n.p[1] >= '0' && n.p[1] <= '9'
                        && (n.p[1] != '0' || n.n == 2)) {
                        int index = 0;
                        for (qsizetype i = 1; i < n.n; ++i) {
                            if (n.p[i] < '0' || n.p[i] > '9')
                                giveUp();
                            index = index * 10 + (n.p[i] - '0');
                        }
                        if (index >= fieldCount || seen[index])
                            giveUp();
                        seen[index] = true;
                        row.values[index] = scannedValue(result.fields[index], a.value, n.p[0] == 'x');
                    } else if (n.is("RowState")) {
                        once(hasState);
                        row.state = valueText(a.value);
                    } else if (n.is("ErrorIndex")) {
                        once(hasIndex);
                        bool ok = false;
                        row.errorIndex = QStringView(valueText(a.value)).toInt(&ok);
                        if (!ok || row.errorIndex < -1)
                            giveUp();
                    } else if (n.is("ErrorMessage")) {
                        once(hasMessage);
                        row.message = valueText(a.value);
                    } else if (n.is("ErrorMessage64")) {
                        once(hasMessage64);
                        row.message = decodeValue(textField(), valueText(a.value), true).toString();
                    } else {
                        giveUp();
                    }
                }
                if (hasMessage && hasMessage64)
                    giveUp();  // which one wins is the stream reader's order
                result.rows.append(std::move(row));
                s.noContent();
            }
        }
        if (s.next(root))
            giveUp();
        s.end();
        return result;
    } catch (const GiveUp&) {
        return std::nullopt;
    } catch (const Error&) {
        return std::nullopt;  // a bad value: the stream reader words the error
    }
}

Parsed parse(const QByteArray& packet)
{
    if (packet.size() > MaxDataPacketSize)
        fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos supera el tamaño máximo de %1 MB.").arg(MaxDataPacketSize >> 20));
    if (packet.isEmpty())
        fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos está vacío."));
    if (std::optional<Parsed> scanned = scan(packet))
        return std::move(*scanned);
    return readWithStreamReader(packet);
}

// Turns parsed delta rows back into changes; `indexes`/`messages` get error data when asked.
QVector<Change> toChanges(const Parsed& p, QVector<int>* indexes = nullptr, QStringList* messages = nullptr)
{
    QVector<Change> changes;
    for (int i = 0; i < p.rows.size(); ++i) {
        const ParsedRow& r = p.rows[i];
        Change c;
        if (r.state == u"inserted") {
            c.kind = ChangeKind::Insert;
            c.newRow = r.values;
        } else if (r.state == u"deleted") {
            c.kind = ChangeKind::Delete;
            c.oldRow = r.values;
        } else if (r.state == u"original") {
            if (i + 1 >= p.rows.size() || p.rows[i + 1].state != u"modified")
                fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido: una fila original sin su fila modificada."));
            c.kind = ChangeKind::Update;
            c.oldRow = r.values;
            c.newRow = p.rows[++i].values;
        } else {
            fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido: estado de fila \"%1\" desconocido.").arg(r.state));
        }
        if (indexes) {
            if (r.errorIndex == kNoError)
                fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido: un error sin índice."));
            indexes->append(r.errorIndex);
            messages->append(r.message);
        }
        changes.append(std::move(c));
    }
    return changes;
}

}  // namespace

QString clientDataSetErrorClass() { return kErrorClass; }

QByteArray encodeResultSet(const ResultSet& data)
{
    PacketWriter w(data.fields);
    for (const Row& r : data.rows)
        w.row(r);
    return w.finish();
}

ResultSet decodeResultSet(const QByteArray& packet)
{
    Parsed p = parse(packet);
    ResultSet result;
    result.fields = std::move(p.fields);
    result.rows.reserve(p.rows.size());
    for (ParsedRow& r : p.rows) {
        if (!r.state.isEmpty() || r.errorIndex != kNoError)
            fail(QCoreApplication::translate("ado::DataPacket", "Paquete de datos no válido: un conjunto de registros con estados de fila."));
        result.rows.append(std::move(r.values));
    }
    return result;
}

QByteArray encodeDelta(const Delta& delta)
{
    PacketWriter w(delta.fields);
    for (const Change& c : delta.changes)
        w.change(c);
    return w.finish();
}

Delta decodeDelta(const QByteArray& packet)
{
    const Parsed p = parse(packet);
    Delta d;
    d.fields = p.fields;
    d.changes = toChanges(p);
    return d;
}

QByteArray encodeUpdateErrors(const QVector<FieldDef>& fields, const QVector<UpdateError>& errors)
{
    PacketWriter w(fields);
    for (const UpdateError& e : errors)
        w.change(e.row, qMax(-1, e.change), e.message);  // -1: the whole delta was refused
    return w.finish();
}

QVector<UpdateError> decodeUpdateErrors(const QByteArray& packet)
{
    const Parsed p = parse(packet);
    QVector<int> indexes;
    QStringList messages;
    const QVector<Change> changes = toChanges(p, &indexes, &messages);
    QVector<UpdateError> errors;
    for (int i = 0; i < changes.size(); ++i)
        errors.append(UpdateError{indexes[i], messages[i], changes[i]});
    return errors;
}

}  // namespace ado
