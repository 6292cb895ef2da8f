// The provider "SQLOLEDB.1" (SQL Server) of the ADO-like layer, reached through ODBC.
// The OLE DB connection string is turned into an ODBC one for the configured driver:
//   Data Source host[,port] -> Server (+ Port), Initial Catalog -> Database,
//   User ID / Password -> UID / PWD, Persist Security Info dropped.
// Values are escaped as the driver reads them; a value that the driver cannot take is
// refused with an EOleException instead of being passed on half-read.
#pragma once

#include "Ado.h"

#include <QString>

namespace ado {

inline const QString SqlOleDbProviderName = QStringLiteral("SQLOLEDB.1");
inline const QString DefaultOdbcDriver = QStringLiteral("FreeTDS");

struct SqlOleDbOptions {
    QString driver = DefaultOdbcDriver;  // an ODBC driver name from odbcinst.ini (or a library path)
    int loginTimeoutSeconds = 15;        // always set: a listener that never answers would hang forever
};

// How a driver reads a connection string value.
enum class OdbcDriverKind { FreeTds, MariaDb, Standard };
OdbcDriverKind odbcDriverKind(const QString& driver);

// The longest connection string that ODBC can hand to a driver.
inline constexpr int MaxOdbcConnectionStringLength = 32767;

// The ODBC connection string for an OLE DB one of "SQLOLEDB.1". Throws Error, also for a
// string longer than MaxOdbcConnectionStringLength.
QString odbcConnectionString(const ConnectionString& oleDb, const SqlOleDbOptions& options);

// Registers (or re-registers with new options) the provider with the layer.
void registerSqlOleDbProvider(const SqlOleDbOptions& options = {});

}  // namespace ado
