// The XML data packet that carries rows between a dataset provider and a client
// dataset: fields with name, type and size; rows; row states for a delta.
//
//   <DATAPACKET Version="1">
//     <METADATA><FIELDS>
//       <FIELD attrname="Id_User" fieldtype="integer" WIDTH="0" basetable="Users" basecolumn="Id_User"/>
//     </FIELDS></METADATA>
//     <ROWDATA>
//       <ROW f0="1" f1="Ana"/>                       one attribute per non-null value,
//     </ROWDATA>                                     named by the field's position
//   </DATAPACKET>
//
// Values: integer and float in C locale, boolean TRUE/FALSE, date-time ISO 8601 with
// milliseconds and offset, blob base64; text as is, or base64 of UTF-8 in x<i> when it
// holds characters XML cannot carry. A delta's rows carry RowState: "inserted", "deleted",
// or an "original" row followed by its "modified" row; an error packet adds ErrorIndex
// (the change's position in the delta) and ErrorMessage.
#pragma once

#include "Ado.h"

namespace ado {

// Packets above this size are refused both ways.
inline constexpr qsizetype MaxDataPacketSize = 64 * 1024 * 1024;
// Rows times fields a packet may unfold to when read, at most: a null value costs
// nothing in the packet but some 40 bytes in memory, so the byte limit alone does not
// bound a reader. A packet may also unfold to no more than half a value per byte of it
// (and 65,536 more), which every packet of rows holding values keeps.
inline constexpr qsizetype MaxDataPacketValues = 1024 * 1024;
// Fields a packet may declare (a Jet table or query has at most 255). An element may
// carry no more attributes than a row of them with its state and error ones: the XML
// reader takes time that grows with the square of an element's attributes.
inline constexpr int MaxDataPacketFields = 255;

enum class ChangeKind { Insert, Update, Delete };

struct Change {
    ChangeKind kind = ChangeKind::Insert;
    Row oldRow;  // Update, Delete
    Row newRow;  // Insert, Update
};

struct Delta {
    QVector<FieldDef> fields;
    QVector<Change> changes;
};

// A change that the provider could not apply, with the provider's message.
struct UpdateError {
    int change = -1;  // index in the delta that was sent
    QString message;
    Change row;
};

// Encoding throws ado::Error for a value that its field type cannot hold or a packet
// above the size limit; decoding throws ado::Error for anything not a well-formed packet
// (truncated, wrong element, unknown field, mistyped value, oversized).
QByteArray encodeResultSet(const ResultSet& data);
ResultSet decodeResultSet(const QByteArray& packet);

QByteArray encodeDelta(const Delta& delta);
Delta decodeDelta(const QByteArray& packet);

QByteArray encodeUpdateErrors(const QVector<FieldDef>& fields, const QVector<UpdateError>& errors);
QVector<UpdateError> decodeUpdateErrors(const QByteArray& packet);

// The class name of the errors this layer raises.
QString clientDataSetErrorClass();

}  // namespace ado
