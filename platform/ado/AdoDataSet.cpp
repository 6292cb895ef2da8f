#include "AdoDataSet.h"

#include "AdoError.h"
#include "SqlText.h"
#include "Values.h"

namespace ado {
namespace {

const QString kDb = QStringLiteral("EDatabaseError");

bool isNumeric(const QVariant& v)
{
    return isIntegerType(v.typeId()) || isFloatType(v.typeId()) || v.typeId() == QMetaType::Bool;
}

bool sameValue(const QVariant& a, const QVariant& b, bool caseInsensitive = false)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    if (isNumeric(a) && isNumeric(b)) {
        if (isFloatType(a.typeId()) || isFloatType(b.typeId()))
            return a.toDouble() == b.toDouble();
        return a.toLongLong() == b.toLongLong();
    }
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
        if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
            return a.toByteArray() == b.toByteArray();
        return a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    }
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    return a == b;
}

QVariant coerce(const QVariant& v, FieldType type)
{
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr)
        return {};
    switch (type) {
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            return QVariant(!(s.isEmpty() || s == u"0" || s.compare(u"false", Qt::CaseInsensitive) == 0));
        }
        return QVariant(v.toBool());
    case FieldType::Integer:
        if (v.typeId() == QMetaType::Bool)
            return QVariant(qint64(v.toBool() ? -1 : 0));
        if (isNumeric(v) || v.canConvert<qint64>()) {
            bool ok = false;
            const qint64 n = v.toLongLong(&ok);
            if (ok)
                return QVariant(n);
        }
        return v;
    case FieldType::Float:
        if (isNumeric(v) || v.typeId() == QMetaType::QString) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok)
                return QVariant(d);
        }
        return v;
    case FieldType::Text:
        if (v.typeId() == QMetaType::QByteArray)
            return QVariant(QString::fromUtf8(v.toByteArray()));
        return QVariant(v.toString());
    case FieldType::DateTime:
        if (v.typeId() == QMetaType::QDate)
            return QVariant(v.toDate().startOfDay());
        if (v.typeId() == QMetaType::QString) {
            const QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODate);
            return dt.isValid() ? QVariant(dt) : v;
        }
        return v;
    case FieldType::Blob:
        if (v.typeId() == QMetaType::QString)
            return QVariant(v.toString().toUtf8());
        return v;
    default:
        return v;
    }
}

// The table that a dataset's posts go to, and its key.
struct WriteTarget {
    QString table;
    QVector<int> columns;  // fields that come from the table
    QVector<int> key;      // fields of the primary key, in key order
};

WriteTarget writeTarget(const QVector<FieldDef>& fields, Provider& provider)
{
    WriteTarget t;
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        if (f.baseTable.isEmpty() || f.baseColumn.isEmpty())
            continue;  // an expression: not written
        if (t.table.isEmpty())
            t.table = f.baseTable;
        else if (t.table.compare(f.baseTable, Qt::CaseInsensitive) != 0)
            throw Error(kOle, QStringLiteral("Cannot update a row of a select over more than one table (%1, %2).")
                                  .arg(t.table, f.baseTable));
        t.columns << i;
    }
    if (t.table.isEmpty())
        throw Error(kOle, QStringLiteral("Cannot update: the select has no column of a table."));
    const QStringList key = provider.primaryKey(t.table);
    if (key.isEmpty())
        throw Error(kOle, QStringLiteral("Insufficient key column information for updating or refreshing: "
                                         "table %1 has no primary key.").arg(t.table));
    for (const QString& k : key) {
        int found = -1;
        for (int i : t.columns)
            if (fields[i].baseColumn.compare(k, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        if (found < 0)
            throw Error(kOle, QStringLiteral("Insufficient key column information for updating or refreshing: "
                                             "the select lacks the key column %1 of %2.").arg(k, t.table));
        t.key << found;
    }
    return t;
}

QString keyCondition(const WriteTarget& t, const QVector<FieldDef>& fields)
{
    QStringList parts;
    for (int i : t.key)
        parts << sql::quoteIdentifier(fields[i].baseColumn) + QStringLiteral(" IS ?");
    return parts.join(QStringLiteral(" AND "));
}

}  // namespace

void DataSet::open()
{
    close();
    setResult(fetch());
}

ResultSet DataSet::fetch()
{
    if (!connection_)
        throw Error(kDb, QStringLiteral("Missing Connection or ConnectionString"));
    if (commandText_.trimmed().isEmpty())
        throw Error(kOle, QStringLiteral("Command text was not set for the command object."));
    return connection_->query(commandText_, params_);
}

void DataSet::close()
{
    fields_.clear();
    rows_.clear();
    index_.clear();
    buffer_.clear();
    editRow_ = -1;
    state_ = DataSetState::Inactive;
    current_ = -1;
    eof_ = bof_ = true;
}

void DataSet::setResult(ResultSet result)
{
    close();
    fields_ = std::move(result.fields);
    rows_ = std::move(result.rows);
    index_.reserve(fields_.size());
    for (int i = fields_.size() - 1; i >= 0; --i)  // the first of two equal names wins
        index_.insert(fields_[i].name.toLower(), i);
    state_ = DataSetState::Browse;
    current_ = rows_.isEmpty() ? -1 : 0;
    eof_ = rows_.isEmpty();
    bof_ = true;
}

void DataSet::checkActive() const
{
    if (state_ == DataSetState::Inactive)
        throw Error(kDb, QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void DataSet::checkBrowse()
{
    checkActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        post();  // moving away posts the pending change, as a bound dataset does
}

void DataSet::first()
{
    checkBrowse();
    current_ = rows_.isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.isEmpty();
}

void DataSet::next()
{
    checkBrowse();
    if (current_ + 1 < rows_.size()) {
        ++current_;
        bof_ = false;
    } else {
        eof_ = true;
        if (!rows_.isEmpty())
            bof_ = false;
    }
}

void DataSet::prior()
{
    checkBrowse();
    if (current_ > 0) {
        --current_;
        eof_ = false;
    } else {
        bof_ = true;
        if (!rows_.isEmpty())
            eof_ = false;
    }
}

void DataSet::last()
{
    checkBrowse();
    current_ = rows_.size() - 1;
    eof_ = bof_ = rows_.isEmpty();
}

int DataSet::fieldIndex(const QString& name) const { return index_.value(name.toLower(), -1); }

int DataSet::fieldIndexOrThrow(const QString& name) const
{
    checkActive();
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(kDb, QStringLiteral("Field '%1' not found").arg(name));
    return i;
}

QVariant DataSet::value(const QString& field) const { return value(fieldIndexOrThrow(field)); }

QVariant DataSet::value(int index) const
{
    checkActive();
    if (index < 0 || index >= fields_.size())
        throw Error(kDb, QStringLiteral("Field index %1 out of range").arg(index));
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return buffer_.value(index);
    if (current_ < 0 || current_ >= rows_.size())
        return {};
    return rows_[current_][index];
}

QString DataSet::asString(const QString& field) const
{
    const QVariant v = value(field);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

qint64 DataSet::asInteger(const QString& field) const
{
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (!ok && !v.toString().trimmed().isEmpty())
            throw Error(kDb, QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
        return n;
    }
    return v.toLongLong();
}

bool DataSet::asBoolean(const QString& field) const
{
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::QString)
        return coerce(v, FieldType::Boolean).toBool();
    return v.toBool();
}

QDateTime DataSet::asDateTime(const QString& field) const
{
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    if (v.typeId() == QMetaType::QString)
        return coerce(v, FieldType::DateTime).toDateTime();
    return v.toDateTime();
}

QByteArray DataSet::asBytes(const QString& field) const
{
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

void DataSet::setValue(const QString& field, const QVariant& value)
{
    const int i = fieldIndexOrThrow(field);
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw Error(kDb, QStringLiteral("Dataset not in edit or insert mode"));
    buffer_[i] = coerce(value, fields_[i].type);
}

bool DataSet::locate(const QString& field, const QVariant& value, bool caseInsensitive)
{
    const int col = fieldIndexOrThrow(field);
    checkBrowse();
    for (int r = 0; r < rows_.size(); ++r) {
        if (sameValue(rows_[r][col], value, caseInsensitive)) {
            current_ = r;
            eof_ = bof_ = false;
            return true;
        }
    }
    return false;
}

void DataSet::append()
{
    checkBrowse();
    buffer_ = Row(fields_.size());
    editRow_ = -1;
    state_ = DataSetState::Insert;
}

void DataSet::edit()
{
    checkActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    if (current_ < 0 || current_ >= rows_.size())
        throw Error(kDb, QStringLiteral("Cannot perform this operation on an empty dataset"));
    buffer_ = rows_[current_];
    editRow_ = current_;
    state_ = DataSetState::Edit;
}

void DataSet::post()
{
    checkActive();
    if (state_ == DataSetState::Edit) {
        writeUpdate(rows_[editRow_], buffer_);
        rows_[editRow_] = buffer_;
        current_ = editRow_;
    } else if (state_ == DataSetState::Insert) {
        writeInsert(buffer_);
        rows_.push_back(buffer_);
        current_ = rows_.size() - 1;
    } else {
        throw Error(kDb, QStringLiteral("Dataset not in edit or insert mode"));
    }
    buffer_.clear();
    editRow_ = -1;
    state_ = DataSetState::Browse;
    eof_ = bof_ = false;
}

void DataSet::cancel()
{
    checkActive();
    buffer_.clear();
    editRow_ = -1;
    state_ = DataSetState::Browse;
}

void DataSet::deleteRecord()
{
    checkActive();
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DataSetState::Edit)
        cancel();
    if (current_ < 0 || current_ >= rows_.size())
        throw Error(kDb, QStringLiteral("Cannot perform this operation on an empty dataset"));
    writeDelete(rows_[current_]);
    rows_.removeAt(current_);
    if (current_ >= rows_.size())
        current_ = rows_.size() - 1;
    eof_ = rows_.isEmpty();
    bof_ = rows_.isEmpty();
}

void DataSet::writeInsert(Row& row)
{
    if (!connection_)
        throw Error(kDb, QStringLiteral("Missing Connection or ConnectionString"));
    Provider& p = connection_->provider();
    const WriteTarget t = writeTarget(fields_, p);
    QStringList cols, marks;
    QVariantList values;
    for (int i : t.columns) {
        if (!row[i].isValid())
            continue;  // unset: the column's default applies
        cols << sql::quoteIdentifier(fields_[i].baseColumn);
        marks << QStringLiteral("?");
        values << row[i];
    }
    const QString table = sql::quoteIdentifier(t.table);
    if (cols.isEmpty())
        p.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table), {});
    else
        p.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(u", "), marks.join(u", ")),
                  values);

    // Read the row back: keys and defaults that the database made belong in it, or an
    // edit of the new row would look for it under a key it does not have.
    QStringList columns;
    for (int i : t.columns)
        columns << fields_[i].baseColumn;
    bool keyGiven = true;
    QVariantList key;
    for (int i : t.key) {
        keyGiven = keyGiven && row[i].isValid();
        key << row[i];
    }
    std::optional<Row> written;
    if (keyGiven) {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << sql::quoteIdentifier(c);
        const ResultSet rs = p.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                         .arg(quoted.join(u", "), table, keyCondition(t, fields_)),
                                     key);
        if (rs.rows.size() == 1)
            written = rs.rows.first();
    } else {
        written = p.insertedRow(t.table, columns);
    }
    if (!written || written->size() != t.columns.size())
        return;
    for (int k = 0; k < t.columns.size(); ++k)
        row[t.columns[k]] = coerce((*written)[k], fields_[t.columns[k]].type);
}

void DataSet::writeUpdate(const Row& oldRow, const Row& newRow)
{
    if (!connection_)
        throw Error(kDb, QStringLiteral("Missing Connection or ConnectionString"));
    Provider& p = connection_->provider();
    const WriteTarget t = writeTarget(fields_, p);
    QStringList sets;
    QVariantList values;
    for (int i : t.columns) {
        if (sameValue(oldRow[i], newRow[i]) && oldRow[i].typeId() == newRow[i].typeId())
            continue;
        sets << sql::quoteIdentifier(fields_[i].baseColumn) + QStringLiteral(" = ?");
        values << newRow[i];
    }
    if (sets.isEmpty())
        return;
    for (int i : t.key)
        values << oldRow[i];
    const int n = p.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(sql::quoteIdentifier(t.table), sets.join(u", "), keyCondition(t, fields_)),
                            values);
    if (n == 0)
        throw Error(kOle, QStringLiteral("Row cannot be located for updating. Some values may have been changed "
                                         "since it was last read."),
                    ErrorKind::RowGone);
}

void DataSet::writeDelete(const Row& row)
{
    if (!connection_)
        throw Error(kDb, QStringLiteral("Missing Connection or ConnectionString"));
    Provider& p = connection_->provider();
    const WriteTarget t = writeTarget(fields_, p);
    QVariantList values;
    for (int i : t.key)
        values << row[i];
    const int n = p.execute(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(sql::quoteIdentifier(t.table), keyCondition(t, fields_)), values);
    if (n == 0)
        throw Error(kOle, QStringLiteral("Row cannot be located for deleting. Some values may have been changed "
                                         "since it was last read."),
                    ErrorKind::RowGone);
}

}  // namespace ado
