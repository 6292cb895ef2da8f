// What the parts of the data packet share: its field types, the text of one value both
// ways, its limits and its parsed form. For the packet's own files only.
#pragma once

#include "DataPacket.h"

#include <QStringView>

#include <limits>

namespace ado::packet {

extern const QString kErrorClass;
// A row that carries no error; -1 and up are error indexes (-1: the whole delta).
constexpr int kNoError = std::numeric_limits<int>::min();

[[noreturn]] void fail(const QString& message);
QString typeName(FieldType type);
bool typeFromName(QStringView name, FieldType* type);
// XML 1.0 cannot carry most control characters nor lone surrogates.
bool xmlSafe(QStringView text);
FieldDef textField();
// The values the rows of this packet may unfold to.
qsizetype valueLimit(const QByteArray& packet);
// Whether the rows of a packet with `fields` fields stay within valueLimit once read.
bool withinValueLimit(const QByteArray& packet, int fields);
// Attributes a row may carry besides one per field: RowState, ErrorIndex, ErrorMessage(64).
constexpr int kRowStateAttributes = 4;
// Attributes any other element of a packet may carry.
constexpr int kOtherAttributes = 16;
QString columnLabel(const FieldDef& field);
// The text of one value; `base64Text` tells that a text went out as x<i>.
QString encodeValue(const FieldDef& field, const QVariant& value, bool* base64Text);
QVariant decodeValue(const FieldDef& field, QStringView text, bool base64Text);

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

}  // namespace ado::packet
