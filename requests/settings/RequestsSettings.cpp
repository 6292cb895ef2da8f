#include "RequestsSettings.h"

#include "DataFolder.h"

#include <QFileInfo>

TcfgGenKX9 cfgGenKX9;

namespace {

std::function<bool()>& soapAccessCheck()
{
    static std::function<bool()> check;
    return check;
}

}  // namespace

QString DirectDatabaseFile(const QString& Path)
{
    return AddPathDelimiter(Path) + RequestsDatabaseFile;
}

void SetRequestsAccessMode(TRequestsAccessMode Mode)
{
    cfgGenKX9.RequestsAccessMode = Mode;
}

void BuildArchivoSol()
{
    switch (cfgGenKX9.RequestsAccessMode) {
    case maDirectAccess:
        cfgGenKX9.ArchivoSol = DirectDatabaseFile(cfgGenKX9.PathDataBase);
        break;
    case maSOAPAccess:
        cfgGenKX9.ArchivoSol = cfgGenKX9.PathDataBase;
        break;
    default:
        cfgGenKX9.ArchivoSol.clear();
        break;
    }
}

bool AccessAvailable()
{
    try {
        const TRequestsAccessMode mode = cfgGenKX9.RequestsAccessMode;
        if ((mode != maDirectAccess && mode != maSOAPAccess) || cfgGenKX9.PathDataBase.isEmpty()
            || cfgGenKX9.ArchivoSol.isEmpty()) {
            return false;
        }
        if (mode == maDirectAccess) {
            return QFileInfo(cfgGenKX9.ArchivoSol).isFile();
        }
        const std::function<bool()>& check = soapAccessCheck();
        return check && check();
    } catch (...) {
        return false;
    }
}

void SetSoapAccessCheck(std::function<bool()> Check)
{
    soapAccessCheck() = std::move(Check);
}
