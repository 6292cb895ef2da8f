// What a database provider gives the layer, and the choice of provider by name.
#pragma once

#include "AdoConnectionString.h"
#include "AdoTypes.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace ado {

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
// The factory registered under that name; empty when none is.
ProviderFactory providerFactory(const QString& providerName);

// Creates a new, empty request database file for the Jet provider (opening a
// connection never creates one). Throws Error when the file exists or cannot be made.
void createJetDatabase(const QString& path);

}  // namespace ado
