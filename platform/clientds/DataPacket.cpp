#include "DataPacket.h"

#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>

namespace ado {

namespace {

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
bool xmlSafe(const QString& text)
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
            fail(QStringLiteral("El valor del campo %1 no es un entero.").arg(columnLabel(field)));
        return QString::number(v);
    }
    case FieldType::Float: {
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            fail(QStringLiteral("El valor del campo %1 no es un número.").arg(columnLabel(field)));
        return QString::number(v, 'g', 17);
    }
    case FieldType::Boolean:
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed().toLower();
            if (s == u"true" || s == u"-1" || s == u"1")
                return QStringLiteral("TRUE");
            if (s == u"false" || s == u"0")
                return QStringLiteral("FALSE");
            fail(QStringLiteral("El valor del campo %1 no es lógico.").arg(columnLabel(field)));
        }
        if (!value.canConvert<bool>())
            fail(QStringLiteral("El valor del campo %1 no es lógico.").arg(columnLabel(field)));
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FieldType::DateTime: {
        QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            fail(QStringLiteral("El valor del campo %1 no es una fecha y hora.").arg(columnLabel(field)));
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
            fail(QStringLiteral("El paquete de datos codifica como texto el campo %1.").arg(columnLabel(field)));
        auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            fail(QStringLiteral("El paquete de datos tiene un texto mal codificado en el campo %1.").arg(columnLabel(field)));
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
    fail(QStringLiteral("El paquete de datos tiene un valor de tipo %1 no válido en el campo %2.")
             .arg(typeName(field.type), columnLabel(field)));
}

// ---- writing ----

// Appends text as the UTF-8 of an XML attribute value (quotes, markup and the blanks that
// attribute normalisation would change are escaped).
void appendEscaped(QByteArray& out, QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    const char* run = p;
    for (; p < end; ++p) {
        const char* rep = nullptr;
        switch (*p) {
        case '&': rep = "&amp;"; break;
        case '<': rep = "&lt;"; break;
        case '>': rep = "&gt;"; break;
        case '"': rep = "&quot;"; break;
        case '\t': rep = "&#9;"; break;
        case '\n': rep = "&#10;"; break;
        case '\r': rep = "&#13;"; break;
        default: continue;
        }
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

    void row(const Row& values, const QString& state = {}, int errorIndex = -1, const QString& message = {})
    {
        if (values.size() != fields_.size())
            fail(QStringLiteral("Una fila tiene %1 valores para %2 campos.").arg(values.size()).arg(fields_.size()));
        out_.append("<ROW");
        if (!state.isEmpty())
            appendAttribute(out_, "RowState", state);
        if (errorIndex >= 0) {
            appendAttribute(out_, "ErrorIndex", QString::number(errorIndex));
            bool b64 = false;
            const QString text = encodeValue(textField(), message, &b64);
            appendAttribute(out_, b64 ? "ErrorMessage64" : "ErrorMessage", text);
        }
        char name[16];
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].isNull())
                continue;
            bool b64 = false;
            const QString text = encodeValue(fields_[i], values[i], &b64);
            std::snprintf(name, sizeof name, "%c%d", b64 ? 'x' : 'f', i);
            appendAttribute(out_, name, text);
        }
        out_.append("/>");
        if (out_.size() > MaxDataPacketSize)
            tooLarge();
    }

    void change(const Change& c, int errorIndex = -1, const QString& message = {})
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
        fail(QStringLiteral("El paquete de datos supera el tamaño máximo de %1 MB.").arg(MaxDataPacketSize >> 20));
    }

    const QVector<FieldDef>& fields_;
    QByteArray out_;
};

// ---- reading ----

struct ParsedRow {
    Row values;
    QString state;
    int errorIndex = -1;
    QString message;
};

struct Parsed {
    QVector<FieldDef> fields;
    QVector<ParsedRow> rows;
};

Parsed parse(const QByteArray& packet)
{
    if (packet.size() > MaxDataPacketSize)
        fail(QStringLiteral("El paquete de datos supera el tamaño máximo de %1 MB.").arg(MaxDataPacketSize >> 20));
    if (packet.isEmpty())
        fail(QStringLiteral("El paquete de datos está vacío."));

    QXmlStreamReader xml(packet);
    Parsed result;
    auto bad = [&](const QString& what) {
        fail(QStringLiteral("Paquete de datos no válido (línea %1): %2").arg(xml.lineNumber()).arg(what));
    };
    auto nextElement = [&]() -> bool {  // false at the parent's end tag
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
            if (token == QXmlStreamReader::Characters && !xml.isWhitespace())
                bad(QStringLiteral("texto inesperado"));
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                bad(QStringLiteral("declaraciones no admitidas"));
        }
        bad(xml.hasError() ? xml.errorString() : QStringLiteral("el paquete está incompleto"));
        return false;
    };
    auto expect = [&](const char* name) {
        if (!nextElement() || xml.name() != QLatin1String(name))
            bad(QStringLiteral("se esperaba <%1>").arg(QLatin1String(name)));
    };

    expect("DATAPACKET");
    expect("METADATA");
    expect("FIELDS");
    while (nextElement()) {
        if (xml.name() != u"FIELD")
            bad(QStringLiteral("se esperaba <FIELD>"));
        const auto attrs = xml.attributes();
        FieldDef f;
        f.name = attrs.value(QLatin1String("attrname")).toString();
        if (f.name.isEmpty())
            bad(QStringLiteral("campo sin nombre"));
        if (!typeFromName(attrs.value(QLatin1String("fieldtype")), &f.type))
            bad(QStringLiteral("tipo de campo desconocido \"%1\"").arg(attrs.value(QLatin1String("fieldtype"))));
        bool ok = true;
        f.size = attrs.hasAttribute(QLatin1String("WIDTH")) ? attrs.value(QLatin1String("WIDTH")).toInt(&ok) : 0;
        if (!ok || f.size < 0)
            bad(QStringLiteral("tamaño de campo no válido"));
        f.baseTable = attrs.value(QLatin1String("basetable")).toString();
        f.baseColumn = attrs.value(QLatin1String("basecolumn")).toString();
        result.fields.append(f);
        if (nextElement())
            bad(QStringLiteral("<FIELD> no admite contenido"));
    }
    if (nextElement())  // end of METADATA
        bad(QStringLiteral("se esperaba </METADATA>"));
    expect("ROWDATA");
    const int fieldCount = int(result.fields.size());
    while (nextElement()) {
        if (xml.name() != u"ROW")
            bad(QStringLiteral("se esperaba <ROW>"));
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
                if (!ok || row.errorIndex < 0)
                    bad(QStringLiteral("índice de error no válido"));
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
                bad(QStringLiteral("atributo desconocido \"%1\"").arg(name));
            row.values[index] = decodeValue(result.fields[index], a.value(), name[0] == u'x');
        }
        result.rows.append(std::move(row));
        if (nextElement())
            bad(QStringLiteral("<ROW> no admite contenido"));
    }
    if (nextElement())  // end of DATAPACKET
        bad(QStringLiteral("se esperaba </DATAPACKET>"));
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement || (token == QXmlStreamReader::Characters && !xml.isWhitespace()))
            bad(QStringLiteral("contenido después de </DATAPACKET>"));
    }
    if (xml.hasError())
        bad(xml.errorString());
    return result;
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
                fail(QStringLiteral("Paquete de datos no válido: una fila original sin su fila modificada."));
            c.kind = ChangeKind::Update;
            c.oldRow = r.values;
            c.newRow = p.rows[++i].values;
        } else {
            fail(QStringLiteral("Paquete de datos no válido: estado de fila \"%1\" desconocido.").arg(r.state));
        }
        if (indexes) {
            if (r.errorIndex < 0)
                fail(QStringLiteral("Paquete de datos no válido: un error sin índice."));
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
        if (!r.state.isEmpty() || r.errorIndex >= 0)
            fail(QStringLiteral("Paquete de datos no válido: un conjunto de registros con estados de fila."));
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
        w.change(e.row, qMax(0, e.change), e.message);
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
