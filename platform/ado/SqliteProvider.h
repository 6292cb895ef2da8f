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

// What the file is to the provider.
enum class SqliteFile {
    // An existing request database, with what it needs of Jet emulated.
    RequestDatabase,
    // A plain SQLite file of the program's own: made empty when missing (no application id),
    // statements run as written (no Jet text functions, no rewritten DDL; values bound as for
    // the request database), defensive mode on and the schema not trusted. Opening reads nothing of it, so a damaged file fails at the
    // caller's first statement; errors carry SQLite's own text, for the program to word.
    OwnFile,
};

class SqliteProvider : public Provider {
public:
    // Opens the database file; a request database is never created. Throws Error.
    explicit SqliteProvider(const QString& path, SqliteFile kind = SqliteFile::RequestDatabase);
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
    std::optional<Row> insertedRow(const QString& table, const QStringList& columns) override;

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }

private:
    friend class TableRebuild;
    class Statement;
    // The statement for sql: from the cache (cached set) or newly made; on failure
    // nullptr with error set (the form without error raises).
    sqlite3_stmt* prepare(const QString& sql, bool* cached, QString* error);
    sqlite3_stmt* prepare(const QString& sql, bool* cached);
    bool seenBefore(const QString& sql);  // remembers the text when not
    bool bind(sqlite3_stmt* stmt, const QVariantList& params, QString* error);
    bool run(const QString& sql, const QVariantList& params, int* rows, QString* error);
    ResultSet queryRows(const QString& sql, const QVariantList& params);
    bool runStatement(const QString& sql, const QVariantList& params, int* rows, QString* error);
    QString errorText() const;
    void exec(const char* sql);
    void execQuietly(const char* sql) noexcept;  // clean-up whose failure changes nothing
    void runText(const QString& sql);             // one statement as written, rows ignored
    void addConstraints(const QString& table, const QString& constraints);
    [[noreturn]] void fail() const;
    // Raises `message`, with the kind of the last errorText() when it is that text.
    [[noreturn]] void raiseError(const QString& message) const;
    void clearCache();
    // A statement failed: when SQLite ended the caller's transaction with it (disk full,
    // I/O), remember why, so that commit and later statements say so.
    void noteFailure(const QString& error);
    // False with error set while the caller's transaction was ended by SQLite.
    bool transactionUsable(QString* error) const;

    void openOwnFile();

    QString path_;
    SqliteFile kind_;
    sqlite3* db_ = nullptr;
    bool transaction_ = false;  // begin() ran and neither commit() nor rollback() since
    QString lostTransaction_;   // why SQLite rolled that transaction back on its own
    mutable QString failedText_;  // the last errorText() and what it means to the user
    mutable ErrorKind failedKind_ = ErrorKind::Other;
    QHash<QString, sqlite3_stmt*> cache_;
    QString lastSql_;  // shares its text with the caller's string while that lives
    sqlite3_stmt* lastStmt_ = nullptr;
    QSet<size_t> seenOnce_;  // hashes of select texts prepared once and not kept
    std::vector<std::string> scratch_;  // UTF-8 of text parameters, one per position
    std::string sqlText_;               // UTF-8 of the statement being prepared
};

}  // namespace ado
