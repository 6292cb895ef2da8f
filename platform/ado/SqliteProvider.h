// The provider behind "Microsoft.Jet.OLEDB.4.0": a request database kept in an
// SQLite file, with what the programs need of Jet emulated.
#pragma once

#include "Ado.h"

#include <QHash>

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ado {

class SqliteProvider : public Provider {
public:
    // Opens an existing database file; never creates one. Throws Error.
    explicit SqliteProvider(const QString& path);
    ~SqliteProvider() override;
    SqliteProvider(const SqliteProvider&) = delete;
    SqliteProvider& operator=(const SqliteProvider&) = delete;

    int execute(const QString& sql, const QVariantList& params) override;
    ResultSet query(const QString& sql, const QVariantList& params) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QStringList primaryKey(const QString& table) override;

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }

private:
    class Statement;
    sqlite3_stmt* prepare(const QString& sql, bool* cached);
    void bind(sqlite3_stmt* stmt, const QVariantList& params);
    void exec(const char* sql);
    void addConstraints(const QString& table, const QString& constraints);
    [[noreturn]] void fail() const;
    void clearCache();

    QString path_;
    sqlite3* db_ = nullptr;
    QHash<QString, sqlite3_stmt*> cache_;
    QString lastSql_;  // shares its text with the caller's string while that lives
    sqlite3_stmt* lastStmt_ = nullptr;
    std::vector<std::string> scratch_;  // UTF-8 of text parameters, one per position
};

}  // namespace ado
