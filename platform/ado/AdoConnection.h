// A connection: one open session of a provider on a database.
#pragma once

#include "AdoProvider.h"

#include <QHash>
#include <QString>

#include <memory>

namespace ado {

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

}  // namespace ado
