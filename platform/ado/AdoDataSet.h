// The static-cursor dataset.
#pragma once

#include "AdoConnection.h"

#include <QDateTime>
#include <QHash>

namespace ado {

enum class DataSetState { Inactive, Browse, Edit, Insert };

// A static cursor held in memory. Posting a row of a single-table select
// writes it through that table's primary key.
class DataSet {
public:
    DataSet() = default;
    virtual ~DataSet() = default;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    void setConnection(Connection* connection) { connection_ = connection; }
    Connection* connection() const { return connection_; }
    void setCommandText(const QString& sql) { commandText_ = sql; }
    const QString& commandText() const { return commandText_; }
    void setParameters(const QVariantList& params) { params_ = params; }

    virtual void open();   // runs the command text on the connection; throws Error
    virtual void close();
    bool active() const { return state_ != DataSetState::Inactive; }
    void setResult(ResultSet result);  // show rows that a command returned (opens the dataset)

    DataSetState state() const { return state_; }
    bool isEmpty() const { return rows_.isEmpty(); }
    int recordCount() const { return rows_.size(); }
    int recNo() const { return current_; }  // 0-based; -1 when empty
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }

    int fieldCount() const { return fields_.size(); }
    const QVector<FieldDef>& fields() const { return fields_; }
    int fieldIndex(const QString& name) const;  // without regard to case; -1 when missing
    QVariant value(const QString& field) const;  // throws Error for an unknown field
    QVariant value(int index) const;
    bool isNull(const QString& field) const { return value(field).isNull(); }
    QString asString(const QString& field) const;
    qint64 asInteger(const QString& field) const;
    bool asBoolean(const QString& field) const;
    QDateTime asDateTime(const QString& field) const;
    QByteArray asBytes(const QString& field) const;
    void setValue(const QString& field, const QVariant& value);  // in Edit or Insert only

    // Moves to the first row whose field equals value; false leaves the cursor.
    bool locate(const QString& field, const QVariant& value, bool caseInsensitive = false);

    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();

    const QVector<Row>& rows() const { return rows_; }

protected:
    void checkActive() const;
    void checkBrowse();  // active; a pending edit or insert is posted first
    int fieldIndexOrThrow(const QString& name) const;

    // What a concrete dataset does with a posted change; the default writes
    // through the connection by the base table's primary key.
    virtual ResultSet fetch();
    // The row as posted; the default writes it and puts into it what the database made
    // of it (keys and defaults), so that the row can be found again.
    virtual void writeInsert(Row& row);
    virtual void writeUpdate(const Row& oldRow, const Row& newRow);
    virtual void writeDelete(const Row& row);

    Connection* connection_ = nullptr;
    QString commandText_;
    QVariantList params_;
    QVector<FieldDef> fields_;
    QVector<Row> rows_;
    QHash<QString, int> index_;  // lower-case name -> column
    DataSetState state_ = DataSetState::Inactive;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    Row buffer_;      // the row being edited or inserted
    int editRow_ = -1;
};

}  // namespace ado
