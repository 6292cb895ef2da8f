#include "TableRebuild.h"

#include "SqlText.h"
#include "SqliteProvider.h"

#include "ScopeGuard.h"

#include <optional>

namespace ado {

void TableRebuild::addConstraints(const QString& table, const QString& constraints)
{
    SqliteProvider& p = provider_;
    std::optional<Transaction> own;  // rolled back by its destructor on any error below
    if (!p.inTransaction())
        own.emplace(static_cast<Provider&>(p));
    const bool deferred = p.query(QStringLiteral("PRAGMA defer_foreign_keys"), {}).rows.value(0).value(0).toBool();
    p.exec("PRAGMA defer_foreign_keys = ON");
    kx::ScopeGuard restoreDeferral([&] {
        if (!deferred)
            p.execQuietly("PRAGMA defer_foreign_keys = OFF");
    });
    p.exec("SAVEPOINT kx_add_constraint");
    kx::ScopeGuard undoRebuild([&] {
        p.execQuietly("ROLLBACK TO kx_add_constraint");
        p.execQuietly("RELEASE kx_add_constraint");
    });
    rebuild(table, constraints);
    p.exec("RELEASE kx_add_constraint");
    undoRebuild.dismiss();
    restoreDeferral.dismiss();
    if (!deferred)
        p.exec("PRAGMA defer_foreign_keys = OFF");
    if (own)
        own->commit();
}

void TableRebuild::rebuild(const QString& table, const QString& constraints)
{
    SqliteProvider& p = provider_;
    const ResultSet def = p.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                                 "AND name = ? COLLATE NOCASE"),
                                  {table});
    if (def.rows.isEmpty())
        throw Error(QStringLiteral("EOleException"), QStringLiteral("no such table: %1").arg(table));
    const QString name = def.rows[0][0].toString();
    const QString createSql = sql::spliceConstraints(def.rows[0][1].toString(), constraints);
    const ResultSet extras = p.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                                                    "AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL"),
                                     {name});
    const QString quoted = sql::quoteIdentifier(name);
    // An empty table (a new one, as upgrades make them) has no rows to carry over.
    const bool hasRows = !p.query(QStringLiteral("SELECT 1 FROM main.%1 LIMIT 1").arg(quoted), {}).rows.isEmpty();
    if (hasRows)
        p.runText(QStringLiteral("CREATE TEMP TABLE kx_rebuild_scratch AS SELECT * FROM main.%1").arg(quoted));
    p.runText(QStringLiteral("DROP TABLE main.%1").arg(quoted));
    p.runText(createSql);
    if (hasRows) {
        p.runText(QStringLiteral("INSERT INTO main.%1 SELECT * FROM temp.kx_rebuild_scratch").arg(quoted));
        p.runText(QStringLiteral("DROP TABLE temp.kx_rebuild_scratch"));
    }
    for (const Row& r : extras.rows)
        p.runText(r[0].toString());
    // The new keys must hold for the rows that were there.
    const ResultSet related = p.query(QStringLiteral("SELECT m.name FROM sqlite_master m, pragma_foreign_key_list(m.name) f "
                                                     "WHERE m.type = 'table' AND f.\"table\" = ? COLLATE NOCASE"),
                                      {name});
    QStringList check{name};
    for (const Row& r : related.rows)
        check << r[0].toString();
    for (const QString& t : check) {
        const ResultSet bad =
            p.query(QStringLiteral("SELECT \"table\", parent FROM pragma_foreign_key_check(?) LIMIT 1"), {t});
        if (!bad.rows.isEmpty())
            throw Error(QStringLiteral("EOleException"),
                        QStringLiteral("FOREIGN KEY constraint failed: rows of %1 have no match in %2")
                            .arg(bad.rows[0][0].toString(), bad.rows[0][1].toString()));
    }
}

}  // namespace ado
