#include "modKXCloud_Public.h"

#include "Paths.h"
#include "RegistryValues.h"
#include "RequestsConfig.h"
#include "Registry.h"

#include <QCoreApplication>
#include <QFileInfo>

TParamMovil ParamMovil;
QString MensajeInicio;

namespace {

// A registry value that cannot be read as a string reads as empty.
bool ReadQuietly(const QString& Key, const QString& Name, bool UserOnly, QString& Value)
{
    try {
        return ReadRegistryValueOpened(Key, Name, UserOnly, Value);
    } catch (const reg::RegistryError&) {
        Value.clear();
        return true;
    }
}

}  // namespace

void InicializaParametros()
{
    ParamMovil.PathEXE = kx::executableFolder();
    ParamMovil.Cfg_Start_Auto = false;

    QString Run;
    if (ReadQuietly(RunKey, RunValueName, true, Run)) {
        const QString Trimmed = Run.trimmed();
        if (!Trimmed.isEmpty() && QFileInfo(Trimmed).isFile()) {
            ParamMovil.Cfg_Start_Auto = true;
        } else {
            DeleteRegistryValue(RunKey, RunValueName);
        }
    }

    QString PathRed;
    ReadQuietly(RegistryKeyKX9 + QStringLiteral("Configuration"), QStringLiteral("PathRedApplication"), false, PathRed);
    ParamMovil.PathAplicacion = PathRed.isEmpty() ? ParamMovil.PathEXE : PathRed;
    ParamMovil.FechaSistema = QDate::currentDate();
    ReadRequestsConfig(ParamMovil);
}

bool ModoConexionValido(QString& Msg)
{
    Msg.clear();
    const bool Result = ParamMovil.RequestsAccessMode != maNone;
    if (!Result) {
        Msg = QCoreApplication::translate(
            "modKXCloud_Public",
            "Para recibir las solicitudes reportadas en la nube primero debe configurar el modo de conexión desde el "
            "programa \"Virozizeraviv id Oderavovira\". ");
    }
    return Result;
}
