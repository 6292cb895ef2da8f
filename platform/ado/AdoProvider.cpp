#include "AdoProvider.h"

#include "AdoError.h"
#include "SqliteProvider.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sqlite3.h>

namespace ado {
namespace {

const QString kJetProvider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");

struct Registry {
    QMutex mutex;
    QHash<QString, ProviderFactory> factories;  // lower-case name
    Registry()
    {
        factories.insert(kJetProvider.toLower(), [](const ConnectionString& cs) -> std::unique_ptr<Provider> {
            return std::make_unique<SqliteProvider>(cs.value(QStringLiteral("Data Source")));
        });
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

}  // namespace

bool Provider::tryExecute(const QString& sql, const QVariantList& params, QString* message)
{
    try {
        execute(sql, params);
        return true;
    } catch (const Error& e) {
        if (message)
            *message = e.message();
        return false;
    }
}

std::optional<Row> Provider::insertedRow(const QString&, const QStringList&) { return std::nullopt; }

void registerProvider(const QString& providerName, ProviderFactory factory)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.factories.insert(providerName.toLower(), std::move(factory));
}

void createJetDatabase(const QString& path)
{
    if (path.isEmpty())
        throw Error(kOle, QStringLiteral("No database file was given."));
    const auto exists = [&path] { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); };
    if (exists())
        throw Error(kOle, QStringLiteral("The file '%1' already exists.").arg(path));
    // Made here with O_EXCL, which SQLite's open does not use: a file or link that appears
    // meanwhile is never written to, and the clean-up below only ever removes our own file.
    {
        QFile made(path);
        if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (exists())
                throw Error(kOle, QStringLiteral("The file '%1' already exists.").arg(path));
            throw Error(kOle, QStringLiteral("Cannot create the database '%1': %2").arg(path, made.errorString()));
        }
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)  // writes the header, so that the file is a database from now on
        rc = sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA application_id = 1263027524;", nullptr, nullptr,
                          nullptr);
    const QString msg = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(path);
        throw Error(kOle, QStringLiteral("Cannot create the database '%1': %2").arg(path, msg));
    }
}

ProviderFactory providerFactory(const QString& providerName)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.factories.value(providerName.toLower());
}

}  // namespace ado
