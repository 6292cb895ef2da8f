#include "SqlOleDb.h"

#include "OdbcProvider.h"

namespace ado {
namespace {

[[noreturn]] void refuse(const QString& key, const QString& why)
{
    throw Error(kOle, QStringLiteral("The value of '%1' cannot be passed to the ODBC driver: %2.").arg(key, why));
}

// The value as `kind` reads it back, in braces; refused where the driver cannot read it.
QString escaped(const QString& key, const QString& value, OdbcDriverKind kind)
{
    if (value.contains(QChar(0)))
        refuse(key, QStringLiteral("it holds a NUL character"));
    // Qt's ODBC driver takes a whole connection string that holds ".dsn" for a file DSN.
    if (value.contains(QLatin1String(".dsn"), Qt::CaseInsensitive))
        refuse(key, QStringLiteral("it holds the text \".dsn\""));
    QString v = value;
    switch (kind) {
    case OdbcDriverKind::FreeTds:
        // FreeTDS ends a braced value at the first "};" and keeps "}}" as written.
        if (v.contains(QLatin1String("};")))
            refuse(key, QStringLiteral("FreeTDS cannot read a value that holds \"};\""));
        break;
    case OdbcDriverKind::MariaDb:
    case OdbcDriverKind::Standard:
        v.replace(u'}', QStringLiteral("}}"));
        break;
    }
    return u'{' + v + u'}';
}

}  // namespace

OdbcDriverKind odbcDriverKind(const QString& driver)
{
    if (driver.contains(QLatin1String("tds"), Qt::CaseInsensitive))
        return OdbcDriverKind::FreeTds;
    if (driver.contains(QLatin1String("maria"), Qt::CaseInsensitive)
        || driver.contains(QLatin1String("mysql"), Qt::CaseInsensitive))
        return OdbcDriverKind::MariaDb;
    return OdbcDriverKind::Standard;
}

QString odbcConnectionString(const ConnectionString& oleDb, const SqlOleDbOptions& options)
{
    const QString driver = options.driver.trimmed();
    if (driver.isEmpty())
        throw Error(kOle, QStringLiteral("No ODBC driver is set for the provider SQLOLEDB.1."));
    if (driver.contains(u'{') || driver.contains(u'}') || driver.contains(u';'))
        refuse(QStringLiteral("Driver"), QStringLiteral("a driver name holds no braces or ';'"));
    const OdbcDriverKind kind = odbcDriverKind(driver);

    QString host = oleDb.value(QStringLiteral("Data Source")).trimmed();
    QString port;
    const int comma = host.lastIndexOf(u',');
    if (comma >= 0) {
        port = host.mid(comma + 1).trimmed();
        host = host.left(comma).trimmed();
        bool ok = false;
        const int n = port.toInt(&ok);
        if (!ok || n < 1 || n > 65535)
            throw Error(kOle, QStringLiteral("The port in Data Source is not a number from 1 to 65535."));
        port = QString::number(n);
    }
    if (host.isEmpty())
        throw Error(kOle, QStringLiteral("Data Source names no server."));

    QStringList parts;
    parts << QStringLiteral("Driver={%1}").arg(driver);
    parts << QStringLiteral("Server=") + escaped(QStringLiteral("Data Source"), host, kind);
    if (!port.isEmpty())
        parts << QStringLiteral("Port=") + port;
    const QString catalog = oleDb.value(QStringLiteral("Initial Catalog"));
    if (!catalog.isEmpty())
        parts << QStringLiteral("Database=") + escaped(QStringLiteral("Initial Catalog"), catalog, kind);
    if (oleDb.contains(QStringLiteral("User ID")))
        parts << QStringLiteral("UID=") + escaped(QStringLiteral("User ID"), oleDb.value(QStringLiteral("User ID")), kind);
    if (oleDb.contains(QStringLiteral("Password")))
        parts << QStringLiteral("PWD=") + escaped(QStringLiteral("Password"), oleDb.value(QStringLiteral("Password")), kind);
    switch (kind) {
    case OdbcDriverKind::FreeTds:
        // Also keeps every braced value above followed by ';', as FreeTDS needs.
        parts << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8");
        break;
    case OdbcDriverKind::MariaDb:
        // Rows matched, not changed, as SQL Server counts them; texts in UTF-8, as the provider reads them.
        parts << QStringLiteral("OPTION=2") << QStringLiteral("CHARSET=utf8mb4");
        break;
    case OdbcDriverKind::Standard:
        break;
    }
    const QString result = parts.join(u';');  // no ';' at the end: MariaDB's driver refuses one
    // ODBC passes the string's length as a 16-bit number: a longer one reaches the driver cut or
    // garbled, which then logs in without the user and password that were given.
    if (result.size() > MaxOdbcConnectionStringLength)
        throw Error(kOle, QStringLiteral("The connection string for the ODBC driver is longer than %1 characters.")
                              .arg(MaxOdbcConnectionStringLength));
    return result;
}

void registerSqlOleDbProvider(const SqlOleDbOptions& options)
{
    registerProvider(SqlOleDbProviderName, [options](const ConnectionString& cs) -> std::unique_ptr<Provider> {
        return std::make_unique<OdbcProvider>(odbcConnectionString(cs, options), options.loginTimeoutSeconds,
                                              QStringList{cs.value(QStringLiteral("Password"))},
                                              odbcDriverKind(options.driver) == OdbcDriverKind::MariaDb);
    });
}

}  // namespace ado
