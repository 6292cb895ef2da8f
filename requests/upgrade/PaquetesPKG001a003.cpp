// Packages 1 to 3: e-mail and SMS tables, options and logo, ISO keys.
// They meet the single-language shape that precedes PKG-004.
#include "PaisesKX.h"
#include "modDataBusinessADOActualizaSOL.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <iterator>

namespace {

QString tr(const char* texto)
{
    return QCoreApplication::translate("TDataBusinessADOActualizaSOL", texto);
}

struct TablaNueva {
    const char* tabla;
    const char* sentencia;
};

constexpr TablaNueva kTablasPKG001[] = {
    {"kxservicepack",
     "CREATE TABLE kxservicepack (  spClave varchar(15) NOT NULL ,  spDate DateTime NULL,  spDescription varchar "
     "(255) NULL ,  PRIMARY KEY ( spClave ) )"},
    {"kxmov",
     "CREATE TABLE kxmov (  IdCuenta int NOT NULL,  Usuario varchar (20) NULL,  Pwd varchar (20) NULL ,  NumSMS "
     "int NULL,  Param1 bit NULL ,  Param2 varchar (255) NULL ,  Param3 varchar (255) NULL ,  PRIMARY KEY ( "
     "IdCuenta ) )"},
    {"kxsmtp",
     "CREATE TABLE kxsmtp (  Idsmtp int NOT NULL,  Servidor varchar (100) NULL,  Usuario varchar (100) NULL,  Pwd "
     "varchar (50) NULL ,  Puerto int NULL ,  SSL bit NULL ,  TLS bit NULL ,  PRIMARY KEY ( Idsmtp ) )"},
    {"HistEmail",
     "CREATE TABLE HistEmail (  Id_HistEmail int NOT NULL,  Id_User int NOT NULL,  Email varchar (50) NULL,  "
     "PRIMARY KEY ( Id_HistEmail ) )"},
    {"HistMovil",
     "CREATE TABLE HistMovil (  Id_HistMovil int NOT NULL,  Id_User int NOT NULL,  Name varchar (100) NULL,  "
     "PhoneCode varchar (5) NULL,  Movil varchar (50) NULL,  PRIMARY KEY ( Id_HistMovil ) )"},
};

constexpr const char* kCreaCountry =
    "CREATE TABLE Country (  IdCountry int NOT NULL,  CountryName varchar (50) NULL,  CountryCode varchar (2) "
    "NULL,  PhoneCode varchar (5) NULL,  PRIMARY KEY ( IdCountry ) )";

}  // namespace

void TDataBusinessADOActualizaSOL::AplicaPKG001(const QString& clave)
{
    static constexpr ColumnaNueva columnas[] = {
        {"Request", "RepairNotice", "ALTER TABLE Request ADD RepairNotice bit NULL"},
        {"Request_Status", "StatusType", "ALTER TABLE Request_Status ADD StatusType smallint NULL"},
        {"Users", "Group2", "ALTER TABLE Users ADD Group2 Varchar(50) NULL"},
        {"Users", "PhoneCode", "ALTER TABLE Users ADD PhoneCode Varchar(5) NULL"},
        {"Users", "movil", "ALTER TABLE Users ADD Movil Varchar(50) NULL"},
        {"Users", "SendEmail", "ALTER TABLE Users ADD SendEmail bit NULL"},
        {"Users", "SendSMS", "ALTER TABLE Users ADD SendSMS bit NULL"},
    };
    AplicaPaquete(
        clave,
        [this] {
            for (const TablaNueva& t : kTablasPKG001)
                if (!ExisteTabla(QString::fromLatin1(t.tabla)))
                    Ejecuta(QString::fromLatin1(t.sentencia));
            if (!ExisteTabla(QStringLiteral("Country"))) {
                Ejecuta(QString::fromLatin1(kCreaCountry));
                AgregaPaises();
            }
            AgregaColumnasFaltantes(columnas, static_cast<int>(std::size(columnas)));
            Ejecuta(QStringLiteral("UPDATE Users SET SendEmail = 0, SendSMS = 0 "));
            Ejecuta(QStringLiteral("UPDATE Users SET RequestGetDays = 180 WHERE RequestGetDays > 180 "));
            Ejecuta(QStringLiteral("UPDATE Request_Status SET StatusType = 1 WHERE Id_Status <= 12 "));
            AgregaStatus(13, QStringLiteral("E-MAIL ENVIADO"));
            AgregaStatus(14, QStringLiteral("SMS ENVIADO"));
        },
        [this, clave] { return RegistraServicePack(clave, tr("Incorporado el envío de correos electrónicos.")); });
}

void TDataBusinessADOActualizaSOL::AgregaStatus(int idStatus, const QString& texto)
{
    if (ExisteRegistro(QStringLiteral("Status"), QStringLiteral("Id_Status"), QString::number(idStatus)))
        return;
    Ejecuta(QStringLiteral("INSERT INTO Status (Id_Status, Description) VALUES (%1, %2) ")
                .arg(idStatus)
                .arg(TextoSQL(texto)));
}

void TDataBusinessADOActualizaSOL::AgregaPaises()
{
    for (int id = 1; id <= paiseskx::NumPaises; ++id) {
        const paiseskx::Entrada* p = paiseskx::entrada(id);
        AgregaPais(p->id, QString::fromUtf8(p->nombreES), QString::fromLatin1(p->codigo),
                   QString::fromLatin1(p->telefono));
    }
}

void TDataBusinessADOActualizaSOL::AgregaPais(int id, const QString& nombre, const QString& codigo,
                                              const QString& telefono)
{
    Ejecuta(QLatin1String("INSERT INTO Country (IdCountry, CountryName, CountryCode, PhoneCode) VALUES (") %
            QString::number(id) % QLatin1String(", ") % TextoSQL(nombre) % QLatin1String(", ") % TextoSQL(codigo) %
            QLatin1String(", ") % TextoSQL(telefono) % QLatin1String(") "));
}

QString TDataBusinessADOActualizaSOL::NombrePais(int indice, const QString& idioma)
{
    const paiseskx::Entrada* p = paiseskx::entrada(indice);
    if (!p)
        return {};
    if (idioma == QLatin1String("ES") || idioma == QLatin1String("PT"))
        return QString::fromUtf8(p->nombreES);
    if (idioma == QLatin1String("EN"))
        return QString::fromUtf8(p->nombreEN);
    return {};
}

void TDataBusinessADOActualizaSOL::AplicaPKG002(const QString& clave)
{
    AplicaPaquete(
        clave,
        [this] {
            if (!ExisteTabla(QStringLiteral("Options")))
                Ejecuta(QStringLiteral("CREATE TABLE Options (Opt_Group varchar(30), Opt_Key varchar(30), Opt_Value "
                                       "varchar(255), CONSTRAINT PK_Options PRIMARY KEY (Opt_Group, Opt_Key))"));
            // Unguarded, as the package has always been: a second seed is a duplicate key.
            Ejecuta(QStringLiteral("INSERT INTO Options (Opt_Group, Opt_Key, Opt_Value)VALUES('COMPANY', 'Name', ") +
                    TextoSQL(tr("Mi Compañía")) + QStringLiteral(")"));
            Ejecuta(QStringLiteral(
                        "INSERT INTO Options (Opt_Group, Opt_Key, Opt_Value)VALUES('COMPANY', 'Department', ") +
                    TextoSQL(tr("Mi Departamento")) + QStringLiteral(")"));
            if (!ExisteTabla(QStringLiteral("CompanyLogo")))
                Ejecuta(QStringLiteral("CREATE TABLE CompanyLogo (Id_Logo Int, Description varchar(50), ImageLogo "
                                       "Image, CONSTRAINT PK_CompanyLogo PRIMARY KEY (Id_Logo))"));
        },
        [this, clave] {
            return RegistraServicePack(
                clave, tr("Incorporado el submenu de opciones de configuración en el menú de herramientas."));
        });
}

void TDataBusinessADOActualizaSOL::AplicaPKG003(const QString& clave)
{
    AplicaPaquete(
        clave,
        [this] {
            if (!ExisteTabla(QStringLiteral("KX_IsoKey")))
                Ejecuta(QStringLiteral("CREATE TABLE KX_IsoKey(    Id_Reporte INT NOT NULL,     ISO9000 "
                                       "VARCHAR(50),     RevisionISO VARCHAR(50),     CONSTRAINT PK_KX_IsoKey "
                                       "PRIMARY KEY (Id_Reporte) )"));
            if (!ExisteRegistro(QStringLiteral("KX_IsoKey"), QStringLiteral("Id_Reporte"), QStringLiteral("9")))
                Ejecuta(QStringLiteral("INSERT INTO KX_IsoKey (Id_Reporte, ISO9000, RevisionISO)VALUES(9, '(clave "
                                       "ISO)', '(Revision ISO)')"));
        },
        [this, clave] { return RegistraServicePack(clave, tr("Incorporado el control de claves ISO para el reporte.")); });
}
