#include "RequestsConfig.h"

#include "DataFolder.h"

namespace {

// Mode texts compare exactly, case included; anything else is maNone.
TRequestsAccessMode ModeFromText(const QString& Mode)
{
    if (Mode == QLatin1String("maDirectAccess")) {
        return maDirectAccess;
    }
    if (Mode == QLatin1String("maSOAPAccess")) {
        return maSOAPAccess;
    }
    return maNone;
}

}  // namespace

kx::ProfileFile RequestsConfig(const QString& PathAplicacion)
{
    return kx::ProfileFile(AddPathDelimiter(PathAplicacion) + RequestsConfigFile);
}

void LoadRequestsConfig()
{
    kx::ProfileFile ini = RequestsConfig(cfgGenKX9.PathAplicacion);
    const QString mode = ini.readString(QStringLiteral("DATABASE"), QStringLiteral("Mode"));
    if (mode.isEmpty()) {
        ini.writeString(QStringLiteral("DATABASE"), QStringLiteral("Mode"), QString());
        cfgGenKX9.RequestsAccessMode = maNone;
    } else {
        cfgGenKX9.RequestsAccessMode = ModeFromText(mode);
    }
    cfgGenKX9.PathDataBase = ini.readString(QStringLiteral("DATABASE"), QStringLiteral("Path"));
    if (!cfgGenKX9.PathDataBase.isEmpty()) {
        BuildArchivoSol();
    } else {
        // ArchivoSol keeps the value it had.
        ini.writeString(QStringLiteral("DATABASE"), QStringLiteral("Path"), QString());
    }
}

void ReadRequestsConfig(TRequestsParams& Params)
{
    const kx::ProfileFile ini = RequestsConfig(Params.PathAplicacion);
    const QString mode = ini.readString(QStringLiteral("DATABASE"), QStringLiteral("Mode"));
    const QString path = ini.readString(QStringLiteral("DataBase"), QStringLiteral("Path"));
    Params.PathDataBase = path;
    Params.RequestsAccessMode = ModeFromText(mode);
    switch (Params.RequestsAccessMode) {
    case maDirectAccess:
        Params.ArchivoSol = DirectDatabaseFile(path);
        Params.ProveedorOLEDB = JetProvider;
        break;
    case maSOAPAccess:
        Params.ArchivoSol = Params.PathDataBase;
        Params.ProveedorOLEDB.clear();
        break;
    default:
        Params.ArchivoSol.clear();
        Params.ProveedorOLEDB.clear();
        break;
    }
}
