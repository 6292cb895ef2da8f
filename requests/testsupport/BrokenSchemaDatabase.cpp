#include "BrokenSchemaDatabase.h"

#include "Ado.h"
#include "modCreaBaseSolicitudes.h"

#include <QFile>

namespace requests_test {

bool CreateBrokenSchemaDatabase(const QString& File, QString& Error)
{
    QFile::remove(File);
    if (!CreateRequestsDatabase(File, QStringLiteral("clave"), Error))
        return false;
    try {
        ado::Connection Cn(ado::jetConnectionString(File));
        Cn.open();
        Cn.execute(QStringLiteral("DROP VIEW IF EXISTS viewRequests"));
        Cn.execute(QStringLiteral("DROP VIEW IF EXISTS viewKXRequests"));
        Cn.execute(QStringLiteral("DROP TABLE Request"));
        Cn.execute(QStringLiteral("CREATE VIEW Request AS SELECT Id_Req_Status AS Id_Request FROM Request_Status"));
    } catch (const ado::Error& E) {
        Error = E.message();
        return false;
    }
    return true;
}

}  // namespace requests_test
