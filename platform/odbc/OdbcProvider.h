// A session on an ODBC data source: opened and its transactions run through Qt's QODBC driver,
// its statements on ODBC itself, so that texts travel whole. Qt's driver reads every text as
// wide characters, which MariaDB's driver ends at an embedded NUL, and binds each text with
// one NUL more than it holds.
#pragma once

#include "Ado.h"

#include <QString>

class QSqlError;

namespace ado {

struct OdbcStatement;

class OdbcProvider : public Provider {
public:
    // Opens the session at once; throws Error (EOleException) when it cannot.
    // Secrets (the password) are kept out of every error text. textAsUtf8: the driver hands
    // texts as bytes in UTF-8 (the connection's character set), read so and not as wide text.
    OdbcProvider(const QString& odbcConnectionString, int loginTimeoutSeconds, QStringList secrets = {},
                 bool textAsUtf8 = false);
    ~OdbcProvider() override;
    OdbcProvider(const OdbcProvider&) = delete;
    OdbcProvider& operator=(const OdbcProvider&) = delete;

    int execute(const QString& sql, const QVariantList& params) override;
    ResultSet query(const QString& sql, const QVariantList& params) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return inTransaction_; }
    QStringList primaryKey(const QString& table) override;

private:
    // Runs sql on a new statement of the session; the statement's ODBC handle.
    void* run(OdbcStatement& stmt, const QString& sql, const QVariantList& params);
    [[noreturn]] void fail(const QString& what, const QSqlError& error) const;
    [[noreturn]] void failStatement(const QString& what, void* statement) const;
    QVariant value(void* statement, int column, const FieldDef& field, short cType) const;

    QString name_;  // the QSqlDatabase connection name, one per session
    QStringList secrets_;
    bool textAsUtf8_ = false;
    bool inTransaction_ = false;
};

}  // namespace ado
