// The provider behind "Microsoft.Jet.OLEDB.4.0": a request database kept in an
// SQLite file, with what the programs need of Jet emulated.
#pragma once

#include "Ado.h"

#include <QHash>
#include <QSet>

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
    bool tryExecute(const QString& sql, const QVariantList& params, QString* message) override;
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
    // The statement for sql: from the cache (cached set) or newly made; on failure
    // nullptr with error set (the form without error raises).
    sqlite3_stmt* prepare(const QString& sql, bool* cached, QString* error);
    sqlite3_stmt* prepare(const QString& sql, bool* cached);
    bool seenBefore(const QString& sql);  // remembers the text when not
    bool bind(sqlite3_stmt* stmt, const QVariantList& params, QString* error);
    bool run(const QString& sql, const QVariantList& params, int* rows, QString* error);
    QString errorText() const;
    void exec(const char* sql);
    void addConstraints(const QString& table, const QString& constraints);
    [[noreturn]] void fail() const;
    void clearCache();

    QString path_;
    sqlite3* db_ = nullptr;
    QHash<QString, sqlite3_stmt*> cache_;
    QString lastSql_;  // shares its text with the caller's string while that lives
    sqlite3_stmt* lastStmt_ = nullptr;
    QSet<size_t> seenOnce_;  // hashes of select texts prepared once and not kept
    std::vector<std::string> scratch_;  // UTF-8 of text parameters, one per position
    std::string sqlText_;               // UTF-8 of the statement being prepared
};

}  // namespace ado
