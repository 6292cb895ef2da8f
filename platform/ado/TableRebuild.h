// SQLite cannot add a constraint to a table: the table is rebuilt under its own name,
// inside the running transaction (or one of its own), so that views naming it stay valid.
#pragma once

#include <QString>

namespace ado {

class SqliteProvider;

class TableRebuild {
public:
    explicit TableRebuild(SqliteProvider& provider) : provider_(provider) {}
    // `constraints` as written after ADD; throws Error, leaving the table as it was.
    void addConstraints(const QString& table, const QString& constraints);

private:
    void rebuild(const QString& table, const QString& constraints);

    SqliteProvider& provider_;
};

}  // namespace ado
