#include "modKXCloud_Config.h"

#include "ProfileFile.h"
#include "SqlOleDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSection = QStringLiteral("KXcloud");
const QString kOdbc = QStringLiteral("ODBC");

QString Contents(const TConfigNube& C)
{
    return QStringLiteral("[KXcloud]\nServidorNube=%1\nCatalogoNube=%2\nUsuarioNube=%3\nPasswordNube=%4\n"
                          "CuentaNube=%5\nCorreoSoporte=%6\n[ODBC]\nDriver=%7\nLoginTimeout=%8\n")
        .arg(C.ServidorNube, C.CatalogoNube, C.UsuarioNube, C.PasswordNube, C.CuentaNube, C.CorreoSoporte, C.Driver)
        .arg(C.LoginTimeout);
}

}  // namespace

QString CadenaConexionNube(const TConfigNube& C)
{
    // Quoted so that ';' or quotes in a value cannot change the connection string.
    const auto Valor = [](const QString& V) { return ado::quoteConnectionValue(V); };
    return QStringLiteral("Provider=SQLOLEDB.1;Password=") + Valor(C.PasswordNube)
           + QStringLiteral(";Persist Security Info=True;User ID=") + Valor(C.UsuarioNube)
           + QStringLiteral(";Initial Catalog=") + Valor(C.CatalogoNube) + QStringLiteral(";Data Source=")
           + Valor(C.ServidorNube) + QStringLiteral(";");
}

QString ArchivoConfiguracionNube()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/kxsoftware/KXcloud.ini");
}

bool EscribeConfiguracionNube(const TConfigNube& Config, const QString& FileName)
{
    const QString Folder = QFileInfo(FileName).absolutePath();
    if (!QDir().mkpath(Folder))
        return false;
    const QByteArray Path = QFile::encodeName(FileName);
    // Made with its final rights in one step: the password is never readable by others.
    const int Fd = ::open(Path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (Fd < 0)
        return false;
    const QByteArray Bytes = Contents(Config).toUtf8();
    const bool Ok = ::write(Fd, Bytes.constData(), size_t(Bytes.size())) == Bytes.size() && ::fsync(Fd) == 0;
    ::close(Fd);
    if (!Ok)
        ::unlink(Path.constData());
    return Ok;
}

bool LeeConfiguracionNube(TConfigNube& Config, QString& Msg, const QString& FileName)
{
    Msg.clear();
    Config = TConfigNube();
    struct stat St {};
    if (::lstat(QFile::encodeName(FileName).constData(), &St) != 0) {
        EscribeConfiguracionNube(Config, FileName);
        Msg = QCoreApplication::translate("modKXCloud_Config", "Falta la configuración de la nube. Escriba el servidor, el catálogo, el usuario, la contraseña y "
                 "el número de cuenta de la nube en el archivo \"%1\" y vuelva a iniciar el programa.")
                  .arg(FileName);
        return false;
    }
    if (!S_ISREG(St.st_mode) || St.st_uid != ::geteuid()) {
        Msg = QCoreApplication::translate("modKXCloud_Config", "El archivo de configuración de la nube \"%1\" no es un archivo de su usuario.").arg(FileName);
        return false;
    }
    if ((St.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Msg = QCoreApplication::translate("modKXCloud_Config", "El archivo de configuración de la nube \"%1\" puede ser leído o modificado por otros usuarios. "
                 "Permita el acceso solo a su usuario (chmod 600) y vuelva a iniciar el programa.")
                  .arg(FileName);
        return false;
    }
    const kx::ProfileFile Ini(FileName);
    Config.ServidorNube = Ini.readString(kSection, QStringLiteral("ServidorNube"));
    Config.CatalogoNube = Ini.readString(kSection, QStringLiteral("CatalogoNube"));
    Config.UsuarioNube = Ini.readString(kSection, QStringLiteral("UsuarioNube"));
    Config.PasswordNube = Ini.readString(kSection, QStringLiteral("PasswordNube"));
    Config.CuentaNube = Ini.readString(kSection, QStringLiteral("CuentaNube"));
    Config.CorreoSoporte = Ini.readString(kSection, QStringLiteral("CorreoSoporte"));
    const QString Driver = Ini.readString(kOdbc, QStringLiteral("Driver"));
    if (!Driver.isEmpty())
        Config.Driver = Driver;
    bool Ok = false;
    const int Timeout = Ini.readString(kOdbc, QStringLiteral("LoginTimeout")).toInt(&Ok);
    if (Ok && Timeout > 0 && Timeout <= 600)
        Config.LoginTimeout = Timeout;
    if (!Config.Valida(FileName, Msg)) {
        Config = TConfigNube();
        return false;
    }
    return true;
}

bool TConfigNube::Valida(const QString& FileName, QString& Msg) const
{
    // The number becomes part of a table name: digits alone.
    const bool Digits = !CuentaNube.isEmpty()
                        && std::all_of(CuentaNube.cbegin(), CuentaNube.cend(), [](QChar C) { return C >= u'0' && C <= u'9'; });
    if (!Digits) {
        Msg = QCoreApplication::translate("modKXCloud_Config", "El número de cuenta de la nube (CuentaNube) del archivo \"%1\" debe tener solo dígitos.").arg(FileName);
        return false;
    }
    try {
        ado::odbcConnectionString(ado::ConnectionString::parse(CadenaConexionNube(*this)), {Driver, LoginTimeout});
    } catch (const ado::Error& E) {
        // The error names the setting, never its value: the password stays out of it.
        Msg = QCoreApplication::translate("modKXCloud_Config",
                                          "La configuración de la nube del archivo \"%1\" no se puede usar: %2")
                  .arg(FileName, E.message());
        return false;
    }
    return true;
}
