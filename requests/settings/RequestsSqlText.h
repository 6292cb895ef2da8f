// Pieces of SQL text the request programs build their statements from.
#pragma once

#include <QString>

// The SQL text of a true Administrator column: "-1", or "1" when cfgGenKX9.DatabaseKind is 0.
QString AdministratorTrueText();
// "DELETE FROM " + Table + " "
QString DeleteSQLText(const QString& Table);
