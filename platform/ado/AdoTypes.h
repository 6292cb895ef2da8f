// What the database layer passes around: field definitions, rows and result sets.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace ado {

enum class FieldType { Unknown, Integer, Float, Text, Boolean, DateTime, Blob };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Unknown;
    int size = 0;          // declared text length; 0 when none
    QString baseTable;     // table the column comes from; empty for expressions
    QString baseColumn;
};

// Values travel as QVariant: qint64/int (integer), double, QString, bool,
// QDateTime, QByteArray (blob); a null QVariant is SQL NULL.
using Row = QVector<QVariant>;

struct ResultSet {
    QVector<FieldDef> fields;
    QVector<Row> rows;
};

}  // namespace ado
