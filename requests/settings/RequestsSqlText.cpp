#include "RequestsSqlText.h"

#include "RequestsSettings.h"

QString AdministratorTrueText()
{
    return cfgGenKX9.DatabaseKind == 0 ? QStringLiteral("1") : QStringLiteral("-1");
}

QString DeleteSQLText(const QString& Table)
{
    return QStringLiteral("DELETE FROM %1 ").arg(Table);
}
