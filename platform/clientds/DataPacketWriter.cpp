#include "DataPacketWriter.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <charconv>

namespace ado::packet {
namespace {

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

// Appends text as the UTF-8 of an XML attribute value: the runs between escapes go
// through Qt's encoder straight into the packet.
void appendEscaped(QByteArray& out, QStringView text)
{
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const auto appendRun = [&](QStringView run) {
        if (run.isEmpty())
            return;
        const qsizetype start = out.size();
        out.resize(start + utf8.requiredSpace(run.size()));
        char* end = utf8.appendToBuffer(out.data() + start, run);
        out.truncate(end - out.constData());
    };
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const char* rep = escapeOf(text[i].unicode())) {
            appendRun(text.mid(run, i - run));
            out.append(rep);
            run = i + 1;
        }
    }
    appendRun(text.mid(run));
}

// Appends text escaped when XML can carry all of it (as xmlSafe tells); else nothing, false.
bool appendXmlText(QByteArray& out, QStringView text)
{
    if (!xmlSafe(text))
        return false;
    appendEscaped(out, text);
    return true;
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

}  // namespace

PacketWriter::PacketWriter(const QVector<FieldDef>& fields) : fields_(fields)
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

void PacketWriter::row(const Row& values, const QString& state, int errorIndex, const QString& message)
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

void PacketWriter::change(const Change& c, int errorIndex, const QString& message)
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

QByteArray PacketWriter::finish()
{
    out_.append("</ROWDATA></DATAPACKET>\n");
    if (out_.size() > MaxDataPacketSize)
        tooLarge();
    return out_;
}

void PacketWriter::tooLarge()
{
    fail(QCoreApplication::translate("ado::DataPacket", "El paquete de datos supera el tamaño máximo de %1 MB.").arg(MaxDataPacketSize >> 20));
}

}  // namespace ado::packet
