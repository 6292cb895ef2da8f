// A session on an ODBC data source through Qt's QODBC driver.
#pragma once

#include "Ado.h"

#include <QString>

class QSqlError;
class QSqlQuery;

namespace ado {

class OdbcProvider : public Provider {
public:
    // Opens the session at once; throws Error (EOleException) when it cannot.
    // Secrets (the password) are kept out of every error text.
    OdbcProvider(const QString& odbcConnectionString, int loginTimeoutSeconds, QStringList secrets = {});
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
    void run(QSqlQuery& q, const QString& sql, const QVariantList& params);
    [[noreturn]] void fail(const QString& what, const QSqlError& error) const;

    QString name_;  // the QSqlDatabase connection name, one per session
    QStringList secrets_;
    bool inTransaction_ = false;
};

}  // namespace ado
