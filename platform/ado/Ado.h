// The ADO-like database layer: connections, static-cursor datasets and commands.
// One API for every database the programs touch; providers do the real work.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace ado {

// Every failure of the layer or of a provider. The class name is what an error
// text shows after " Class." (e.g. "EOleException", "EDatabaseError").
class Error : public std::exception {
public:
    Error(QString className, QString message);
    const QString& className() const { return className_; }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString className_;
    QString message_;
    QByteArray what_;
};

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

// "key=value;key2='quoted; value'" parsed as OLE DB does: keys without regard
// to case, surrounding blanks trimmed, values in single or double quotes may hold ';'.
class ConnectionString {
public:
    static ConnectionString parse(const QString& text);
    bool contains(const QString& key) const;
    QString value(const QString& key) const;  // empty when missing
    QStringList keys() const;                 // as written, in order

private:
    QVector<QPair<QString, QString>> items_;
};

// A value written into a connection string so that ';', quotes or blanks in it
// cannot change the string's meaning (quoted as OLE DB reads it back).
QString quoteConnectionValue(const QString& value);
// The one builder of a request database's connection string:
// "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=<file>;" with every value quoted as
// needed, plus "Jet OLEDB:Database Password=<password>;" when a database password is given.
QString jetConnectionString(const QString& dataSource, const QString& userId = QStringLiteral("Admin"),
                            const std::optional<QString>& databasePassword = std::nullopt,
                            const QString& provider = QStringLiteral("Microsoft.Jet.OLEDB.4.0"));

// One open session on a database. Statements reach a provider with positional
// '?' parameters (the layer has already turned ":name" into '?').
class Provider {
public:
    virtual ~Provider() = default;
    virtual int execute(const QString& sql, const QVariantList& params) = 0;  // rows affected
    // execute() for a probe, whose failure is an answer: false with message set instead
    // of an Error. The default catches what execute() raises.
    virtual bool tryExecute(const QString& sql, const QVariantList& params, QString* message);
    virtual ResultSet query(const QString& sql, const QVariantList& params) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
    virtual QStringList primaryKey(const QString& table) = 0;  // empty when none
    // The columns of the row that the last INSERT on this session wrote into table, for a
    // row whose key the database made; nullopt when the provider cannot tell.
    virtual std::optional<Row> insertedRow(const QString& table, const QStringList& columns);
};

using ProviderFactory = std::function<std::unique_ptr<Provider>(const ConnectionString&)>;
// The text of the connection string's Provider key chooses the factory (the name
// without regard to case, as OLE DB provider names are). "Microsoft.Jet.OLEDB.4.0"
// is built in: the SQLite provider on the file named by Data Source.
void registerProvider(const QString& providerName, ProviderFactory factory);

// Creates a new, empty request database file for the Jet provider (opening a
// connection never creates one). Throws Error when the file exists or cannot be made.
void createJetDatabase(const QString& path);

// ":name" placeholders (outside quoted text) turned into '?', one per occurrence,
// as ADO binds them: by position. `names` gets the names in order.
QString toPositional(const QString& sql, QStringList* names = nullptr);

class Connection {
public:
    Connection();
    explicit Connection(const QString& connectionString);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setConnectionString(const QString& text);  // closes an open connection
    const QString& connectionString() const { return connectionString_; }

    void open();  // throws Error
    void close();
    bool connected() const { return provider_ != nullptr; }

    void beginTrans();
    void commitTrans();
    void rollbackTrans();
    bool inTransaction() const;

    // ":name" parameters bound by position from params.
    int execute(const QString& sql, const QVariantList& params = {});
    // execute() that reports failure (also of a closed connection) as false with
    // message set, instead of raising: for probes such as "does this table exist".
    bool tryExecute(const QString& sql, const QVariantList& params = {}, QString* message = nullptr);
    ResultSet query(const QString& sql, const QVariantList& params = {});

    Provider& provider();  // throws Error when closed

private:
    QString positional(const QString& sql);

    QString connectionString_;
    std::unique_ptr<Provider> provider_;
    QHash<QString, QString> positional_;  // recent texts already turned into '?' form
};

// A transaction for one scope: begun by the constructor, rolled back by the destructor
// unless commit() ran (as SQLiteCpp's guard does). Errors of begin and commit reach the
// caller; a rollback in the destructor never throws.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    explicit Transaction(Provider& provider);  // a provider's own work (the table rebuild)
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();    // throws Error; after a failed commit the destructor still rolls back
    void rollback();  // ends the transaction now, without throwing
    bool active() const { return active_; }

private:
    Provider* session() const;  // null once the connection has closed

    Connection* connection_ = nullptr;
    Provider* provider_ = nullptr;
    bool active_ = true;
};

// A prepared statement: the parameter list is parsed from the ":name" placeholders.
class Command {
public:
    explicit Command(Connection* connection = nullptr) : connection_(connection) {}
    void setConnection(Connection* connection) { connection_ = connection; }
    Connection* connection() const { return connection_; }
    void setCommandText(const QString& sql);
    const QString& commandText() const { return sql_; }
    const QStringList& parameterNames() const { return names_; }  // one per occurrence
    void setParameter(int index, const QVariant& value);
    void setParameter(int index, QVariant&& value);  // a temporary is moved in, not copied
    int execute();           // rows affected
    ResultSet executeQuery();

private:
    [[noreturn]] void badParameterIndex(int index) const;

    Connection* connection_;
    QString sql_;
    QString positional_;
    QStringList names_;
    QVariantList values_;
};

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
