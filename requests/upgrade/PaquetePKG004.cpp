// PKG-004: the multilingual conversion. One script, run statement by statement
// in one transaction; the per-language tables are rebuilt from work copies.
#include "PaisesKX.h"
#include "modDataBusinessADOActualizaSOL.h"

#include <QStringBuilder>

namespace {

const char* const kGO = "GO";

// Languages that receive status texts, countries and package records, in order.
const char* const kIdiomasDatos[] = {"ES", "PT", "EN"};

struct Idioma {
    const char* id;
    const char* descripcion;  // UTF-8
};
const Idioma kSisLanguage[] = {
    {"EN", "ENGLISH"}, {"ES", "ESPAÑOL"}, {"FR", "FRANÇAIS"}, {"IT", "ITALIANO"}, {"PT", "PORTUGUÊS"},
};

// Status texts 1 to 14 in ES, PT and EN.
const char* const kStatus[14][3] = {
    {"SOLICITUD REPORTADA", "SOLICITUDE REPORTADA", "REQUEST REPORTED"},
    {"SOLICITUD LEIDA", "SOLICITUDE LIDA", "REQUEST READ"},
    {"SOLICITUD REGISTRADA EN EL KX SIN OT", "SOLICITUDE REGISTRADA NO KX SEM OT",
     "REQUEST REGISTERED IN KX WITHOUT WO"},
    {"SOLICITUD CANCELADA", "SOLICITUDE CANCELADA", "REQUEST CANCELED"},
    {"SOLICITUD EN OT ABIERTA", "SOLICITUDE EM OT ABERTA", "REQUEST IN OPEN WO"},
    {"SOLICITUD ATENDIDA", "SOLICITUDE ATENDIDA", "REQUEST ATTENDED"},
    {"SOLICITUD ATENDIDA SIN REGISTRAR EN EL KX", "SOLICITUDE ATENDIDA SEM REGISTRAR NA KX",
     "REQUEST ATTENDED WITHOUT BEING REGISTERED IN KX"},
    {"RECORDATORIO", "LEMBRETE", "ZUDEDAVO"},
    {"SOLICITUD ELIMINADA DEL KX", "SOLICITUDE EXCLUÍDA DO KX", "REQUEST DELETED FROM KX"},
    {"OT CANCELADA. LA SOLICITUD CONTINUA REGISTRADA EN EL KX", "OT CANCELADA, A SOLICITUDE CONTINUA REGISTRADA NO KX",
     "REQUEST CANCELED. IT REMAINS REGISTERED IN KX"},
    {"SOLICITUD NO REALIZADA. CONTINUA PENDIENTE EN LA OT", "SOLICITUDE NÃO REALIZADA CONTINUA PENDENTE NA OT",
     "REQUEST NOT PERFORMED. IT REMAINS PENDING IN KX"},
    {"OT CERRADA. LA SOLICITUD NO FUE REALIZADA PERO CONTINUA REGISTRADA EN EL KX SIN OT",
     "OT FECHADA, A SOLICITUDE NÃO FOI REALIZADA, PORÉM CONTINUA REGISTRADA NO KX SEM OT",
     "WO CLOSED. THE REQUEST WAS NOT PERFORMED BUT REMAINS REGISTERED IN KX WITHOUT WO"},
    {"E-MAIL ENVIADO", "E-MAIL ENVIADO", "E-MAIL SENT"},
    {"MENSAJE (SMS) ENVIADO", "MENSAJE (SMS) ENVIADO", "MESSAGE (SMS) SENT"},
};

// Descriptions of packages 1 to 3 as recorded again, ES only (PT and EN empty).
const char* const kPaquetesPrevios[3][2] = {
    {"PKG-001", "Incorporado el envío de correos electrónicos."},
    {"PKG-002", "Incorporado el submenu de opciones de configuración en el menú de herramientas."},
    {"PKG-003", "Incorporado el control de claves ISO para el reporte."},
};

const char* const kColumnasUsers =
    "Id_User, UserName, [Password], [Administrator], Email, Phone, Department, Photo, RequestGetDays, "
    "Question, Answer, Group2, PhoneCode, Movil, SendEmail, SendSMS";

const char* const kColumnasUsersTMP =
    "Users_TMP.Id_User, Users_TMP.UserName, Users_TMP.[Password], Users_TMP.[Administrator], Users_TMP.Email, "
    "Users_TMP.Phone, Users_TMP.Department, Users_TMP.Photo, Users_TMP.RequestGetDays, Users_TMP.Question, "
    "Users_TMP.Answer, Users_TMP.Group2, Users_TMP.PhoneCode, Users_TMP.Movil, Users_TMP.SendEmail, "
    "Users_TMP.SendSMS";

const char* const kDefinicionUsers =
    "Id_User int NOT NULL, UserName nvarchar(60) NULL, [Password] nvarchar(10) NULL, [Administrator] bit NULL, "
    "Email nvarchar(50) NULL, Phone nvarchar(50) NULL, Department nvarchar(50) NULL, Photo Image NULL, "
    "RequestGetDays int NULL, Question nvarchar(100) NULL, Answer nvarchar(100) NULL, Group2 nvarchar(50) NULL, "
    "PhoneCode nvarchar(5) NULL, Movil nvarchar(50) NULL, SendEmail bit NULL, SendSMS bit NULL";

class Script {
public:
    explicit Script(QStringList& lineas) : lineas_(lineas) {}
    Script& operator<<(const QString& linea)
    {
        lineas_ << linea;
        return *this;
    }
    Script& operator<<(const char* linea) { return *this << QString::fromUtf8(linea); }
    void go()
    {
        static const QString linea = QString::fromLatin1(kGO);
        lineas_ << linea;
    }
    void sentencia(const QString& linea)
    {
        *this << linea;
        go();
    }

private:
    QStringList& lineas_;
};

QString u8(const char* texto)
{
    return QString::fromUtf8(texto);
}

}  // namespace

void TDataBusinessADOActualizaSOL::GeneraScriptMultilenguaje(const EstadoMultilenguaje& estado, QStringList& lineas)
{
    Script s(lineas);
    const QString soloES = QStringLiteral("WHERE Id_Language = 'ES'");

    // Work tables for the rows that are carried over.
    s.sentencia(QStringLiteral("CREATE TABLE KXServicePack_TMP (spClave nvarchar(15) NOT NULL, spDate datetime NULL, "
                               "spDescription nvarchar(255) NULL)"));
    s.sentencia(QStringLiteral("CREATE TABLE Country_TMP (IdCountry int NOT NULL, CountryName nvarchar(50) NULL, "
                               "CountryCode nvarchar(2) NULL, PhoneCode nvarchar(5) NULL)"));
    s.sentencia(QStringLiteral("CREATE TABLE Options_TMP (Opt_Group nvarchar(30) NOT NULL, Opt_Key nvarchar(30) NOT "
                               "NULL, Opt_Value nvarchar(255) NULL)"));
    // A Users table that is per language already keeps its languages (see the users' rows below).
    s << QStringLiteral("CREATE TABLE Users_TMP (") + u8(kDefinicionUsers) +
             (estado.usersConIdioma ? QStringLiteral(", Id_Language nvarchar(4) NULL)") : QStringLiteral(")"));
    s.go();

    // Copies of the current rows; per-language tables give their ES rows.
    s << "INSERT INTO KXServicePack_TMP (spClave, spDate, spDescription)"
      << "SELECT spClave, spDate, spDescription FROM kxservicepack";
    if (estado.kxservicepackConIdioma)
        s << soloES;
    s.go();
    s << "INSERT INTO Country_TMP (IdCountry, CountryName, CountryCode, PhoneCode)"
      << "SELECT IdCountry, CountryName, CountryCode, PhoneCode FROM Country";
    if (estado.countryConIdioma)
        s << soloES;
    s.go();
    s << "INSERT INTO Options_TMP (Opt_Group, Opt_Key, Opt_Value)"
      << "SELECT Opt_Group, Opt_Key, Opt_Value FROM Options";
    if (estado.optionsConIdioma)
        s << soloES;
    s.go();
    if (estado.usersConIdioma)
        s << QStringLiteral("INSERT INTO Users_TMP (") + u8(kColumnasUsers) + QStringLiteral(", Id_Language)")
          << QStringLiteral("SELECT ") + u8(kColumnasUsers) +
                 // A row without a language must still match when the users' rows are made again,
                 // or its user is lost.
                 QStringLiteral(", COALESCE(Id_Language, '') FROM Users");
    else
        s << QStringLiteral("INSERT INTO Users_TMP (") + u8(kColumnasUsers) + QStringLiteral(")")
          << QStringLiteral("SELECT ") + u8(kColumnasUsers) + QStringLiteral(" FROM Users");
    s.go();

    // Drops; the old tables must exist.
    for (const char* t : {"Status", "kxservicepack", "Country", "Options", "Users"})
        s.sentencia(QStringLiteral("DROP TABLE ") + u8(t));
    if (estado.existeSisLanguage)
        s.sentencia(QStringLiteral("DROP TABLE Sis_Language"));

    // The per-language tables, keys added afterwards.
    s.sentencia(QStringLiteral("CREATE TABLE Status (Id_Status int NOT NULL, Description nvarchar(90) NULL, "
                               "Id_Language nvarchar(4) NOT NULL)"));
    s.sentencia(QStringLiteral("CREATE TABLE kxservicepack (spClave nvarchar(15) NOT NULL, spDate datetime NULL, "
                               "spDescription nvarchar(255) NULL, Id_Language nvarchar(4) NOT NULL)"));
    s.sentencia(QStringLiteral("CREATE TABLE Country (IdCountry int NOT NULL, CountryName nvarchar(50) NULL, "
                               "CountryCode nvarchar(2) NULL, PhoneCode nvarchar(5) NULL, Id_Language nvarchar(4) "
                               "NOT NULL)"));
    s.sentencia(QStringLiteral("CREATE TABLE Options (Opt_Group nvarchar(30) NOT NULL, Opt_Key nvarchar(30) NOT "
                               "NULL, Opt_Value nvarchar(255) NULL, Id_Language nvarchar(4) NOT NULL)"));
    s.sentencia(QStringLiteral("CREATE TABLE Users (") + u8(kDefinicionUsers) +
                QStringLiteral(", Id_Language nvarchar(4) NOT NULL)"));
    s.sentencia(QStringLiteral("CREATE TABLE Sis_Language (Id_Language nvarchar(4) NOT NULL, Description "
                               "nvarchar(50) NOT NULL)"));

    // Keys: a primary key for each table, and a foreign key to its language.
    s.sentencia(QStringLiteral("ALTER TABLE Sis_Language ADD CONSTRAINT PK_Sis_Language PRIMARY KEY (Id_Language)"));
    struct Claves {
        const char* tabla;
        const char* fk;
        const char* pk;
        const char* columnas;
    };
    const Claves claves[] = {
        {"Status", "FK_SisLanguage_Status", "PK_Status", "Id_Status, Id_Language"},
        {"kxservicepack", "FK_SisLanguage_KXServP", "PK_KXServicePack", "spClave, Id_Language"},
        {"Country", "FK_SisLanguage_Country", "PK_Country", "IdCountry, Id_Language"},
        {"Options", "FK_SisLanguage_Options", "PK_Options", "Opt_Group, Opt_Key, Id_Language"},
        {"Users", "FK_SisLanguage_Users", "PK_Options", "Id_User, Id_Language"},
    };
    for (const Claves& c : claves)
        s.sentencia(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (Id_Language) REFERENCES "
                                   "Sis_Language (Id_Language), CONSTRAINT %3 PRIMARY KEY (%4)")
                        .arg(u8(c.tabla), u8(c.fk), u8(c.pk), u8(c.columnas)));

    // The views, made again over the per-language tables.
    for (const char* v : {"viewKXRequests", "viewKXRequestStatus", "viewRequests", "viewRequestStatus"})
        s.sentencia(QStringLiteral("DROP VIEW ") + u8(v));
    s << "CREATE VIEW viewKXRequests AS"
      << "SELECT Request.Id_Request AS Id_Request, Request.Description AS Description,"
      << "Request.Id_Req_Status AS Id_Req_Status, Request.Id_User AS Id_User,"
      << "Request_Status.Id_Status AS Id_Status, Request_Status.Status_dt AS Status_dt,"
      << "Request_Status.Id_UserStatus AS Id_UserStatus, Request_Status.Comments AS Comments,"
      << "Request.Urgent AS Urgent, Status.Description AS Status_desc, Users.UserName AS User_Name,"
      << "Sis_Language.Id_Language AS Id_Language"
      << "FROM (((Request INNER JOIN Request_Status ON Request.Id_Req_Status = Request_Status.Id_Req_Status)"
      << "INNER JOIN Status ON Request_Status.Id_Status = Status.Id_Status)"
      << "INNER JOIN Users ON Request.Id_User = Users.Id_User)"
      << "INNER JOIN Sis_Language ON (Status.Id_Language = Sis_Language.Id_Language"
      << "AND Users.Id_Language = Sis_Language.Id_Language)";
    s.go();
    s << "CREATE VIEW viewKXRequestStatus AS"
      << "SELECT * FROM (SELECT Request_Status.Id_Req_Status AS Id_Req_Status,"
      << "Request_Status.Id_Request AS Id_Request, Request_Status.Status_dt AS Status_dt,"
      << "Request_Status.Comments AS Comments, Request_Status.Id_UserStatus AS Id_UserStatus,"
      << "Request_Status.UserNameKX AS UserNameKX, Status.Description AS Status_desc,"
      << "UserStatus.UserName AS User_Status, SLU.Id_Language AS Id_Language"
      << "FROM (Request_Status INNER JOIN (Status LEFT JOIN Sis_Language AS SLU"
      << "ON Status.Id_Language = SLU.Id_Language) ON Status.Id_Status = Request_Status.Id_Status)"
      << "LEFT JOIN (Users AS UserStatus LEFT JOIN Sis_Language AS SL ON UserStatus.Id_Language = SL.Id_Language)"
      << "ON Request_Status.Id_UserStatus = UserStatus.Id_User"
      << "ORDER BY Request_Status.Id_Request) AS viewKXRequestStatus";
    s.go();
    s << "CREATE VIEW viewRequests AS"
      << "SELECT Request.Id_Request AS Id_Request, Request.Description AS Description,"
      << "Request_Status.Status_dt AS StatusDate, Request_Status.Comments AS Comments,"
      << "Request_Status.Id_Status AS Id_Status, Status.Description AS Status, Request.Id_User AS Id_User,"
      << "Users.UserName AS [User], UAdmin.UserName AS Admin, Request.Urgent AS Urgent,"
      << "SLU.Id_Language AS Id_Language"
      << "FROM (Request LEFT JOIN (Users LEFT JOIN Sis_Language AS SLU ON Users.Id_Language = SLU.Id_Language)"
      << "ON Request.Id_User = Users.Id_User)"
      << "LEFT JOIN ((Request_Status LEFT JOIN Users AS UAdmin ON Request_Status.Id_UserStatus = UAdmin.Id_User)"
      << "LEFT JOIN (Status LEFT JOIN Sis_Language AS SLUS ON Status.Id_Language = SLUS.Id_Language)"
      << "ON Request_Status.Id_Status = Status.Id_Status)"
      << "ON Request.Id_Req_Status = Request_Status.Id_Req_Status";
    s.go();
    s << "CREATE VIEW viewRequestStatus AS"
      << "SELECT Request_Status.Id_Req_Status AS Id_Req_Status, Request_Status.Id_Request AS Id_Request,"
      << "Request_Status.Comments AS Comments, Status.Description AS Status,"
      << "Request_Status.Id_UserStatus AS Id_UserStatus, Users.UserName AS UserStatus,"
      << "Request_Status.Status_dt AS Status_dt, Sis_Language.Id_Language AS Id_Language"
      << "FROM ((Request_Status INNER JOIN Status ON Request_Status.Id_Status = Status.Id_Status)"
      << "INNER JOIN Sis_Language ON Status.Id_Language = Sis_Language.Id_Language)"
      << "LEFT JOIN (Users LEFT JOIN Sis_Language AS SL ON Users.Id_Language = SL.Id_Language)"
      << "ON Request_Status.Id_UserStatus = Users.Id_User";
    s.go();

    // The languages the data is kept in.
    for (const Idioma& l : kSisLanguage)
        s.sentencia(QStringLiteral("INSERT INTO Sis_Language (Id_Language, Description) VALUES (%1, %2)")
                        .arg(TextoSQL(u8(l.id)), TextoSQL(u8(l.descripcion))));

    // Status texts; the old ones are not carried over.
    for (int i = 0; i < 3; ++i) {
        const QString idioma = TextoSQL(u8(kIdiomasDatos[i]));
        for (int id = 1; id <= 14; ++id)
            s.sentencia(QLatin1String("INSERT INTO Status (Id_Status, Description, Id_Language) VALUES (") %
                        QString::number(id) % QLatin1String(", ") % TextoSQL(u8(kStatus[id - 1][i])) %
                        QLatin1String(", ") % idioma % QLatin1Char(')'));
    }

    // One row per user and language.
    s << QStringLiteral("INSERT INTO Users (") + u8(kColumnasUsers) + QStringLiteral(", Id_Language)")
      << QStringLiteral("SELECT ") + u8(kColumnasUsersTMP) + QStringLiteral(", Sis_Language.Id_Language")
      << "FROM Users_TMP, Sis_Language";
    if (estado.usersConIdioma) {
        // Each row the user had in a known language stays as it was; a language the
        // user lacks gets a copy of the user's ES row, or of its first row when it has none.
        s << "WHERE Users_TMP.Id_Language = Sis_Language.Id_Language"
          << "OR (NOT EXISTS (SELECT * FROM Users_TMP AS UL WHERE UL.Id_User = Users_TMP.Id_User"
          << "AND UL.Id_Language = Sis_Language.Id_Language)"
          << "AND Users_TMP.Id_Language = (SELECT MIN(UM.Id_Language) FROM Users_TMP AS UM"
          << "WHERE UM.Id_User = Users_TMP.Id_User AND (UM.Id_Language = 'ES' OR NOT EXISTS"
          << "(SELECT * FROM Users_TMP AS UE WHERE UE.Id_User = Users_TMP.Id_User AND UE.Id_Language = 'ES'))))";
    }
    s.go();

    // The first user's name.
    s.sentencia(QStringLiteral("UPDATE Users SET UserName = 'Administrador' WHERE Id_User = 1 AND Id_Language = 'ES'"));
    s.sentencia(QStringLiteral("UPDATE Users SET UserName = 'Administrador' WHERE Id_User = 1 AND Id_Language = 'PT'"));
    s.sentencia(QStringLiteral("UPDATE Users SET UserName = 'Administrator' WHERE Id_User = 1 AND Id_Language = 'EN'"));

    // Every option once per language.
    s << "INSERT INTO Options (Opt_Group, Opt_Key, Opt_Value, Id_Language)"
      << "SELECT Options_TMP.Opt_Group, Options_TMP.Opt_Key, Options_TMP.Opt_Value, Sis_Language.Id_Language"
      << "FROM Options_TMP, Sis_Language";
    s.go();

    // Countries: catalogue names, codes from the old rows.
    for (const char* idioma : kIdiomasDatos) {
        const QString codigo = u8(idioma), codigoSQL = TextoSQL(codigo);
        for (int id = 1; id <= paiseskx::NumPaises; ++id) {
            const QString n = QString::number(id);
            s.sentencia(QLatin1String("INSERT INTO Country (IdCountry, CountryName, CountryCode, PhoneCode, "
                                      "Id_Language) SELECT ") %
                        n % QLatin1String(", ") % TextoSQL(NombrePais(id, codigo)) %
                        QLatin1String(", CountryCode, PhoneCode, ") % codigoSQL %
                        QLatin1String(" FROM Country_TMP WHERE IdCountry = ") % n);
        }
    }

    // Packages 1 to 3 again; a missing key makes a NULL spClave and fails.
    for (const char* idioma : kIdiomasDatos)
        for (const auto& p : kPaquetesPrevios) {
            const QString descripcion = QLatin1String(idioma) == QLatin1String("ES") ? u8(p[1]) : QString();
            s << "INSERT INTO kxservicepack (spClave, spDate, spDescription, Id_Language)"
              << QStringLiteral("SELECT MIN(spClave), MIN(spDate), %1, %2 FROM KXServicePack_TMP WHERE spClave = %3")
                     .arg(TextoSQL(descripcion), TextoSQL(u8(idioma)), TextoSQL(u8(p[0])));
            s.go();
        }

    // The work tables go.
    for (const char* t : {"KXServicePack_TMP", "Country_TMP", "Options_TMP", "Users_TMP"})
        s.sentencia(QStringLiteral("DROP TABLE ") + u8(t));
}

QStringList TDataBusinessADOActualizaSOL::SentenciasDeScript(const QStringList& lineas)
{
    QStringList sentencias;
    QString pendiente;
    for (const QString& linea : lineas) {
        if (pendiente.isEmpty())
            pendiente = linea;  // the line after a GO opens a statement, whatever it reads
        else if (linea.compare(QLatin1String(kGO), Qt::CaseInsensitive) == 0) {
            sentencias << pendiente;
            pendiente.clear();
        } else {
            pendiente += QLatin1Char(' ');
            pendiente += linea;
        }
    }
    return sentencias;
}

void TDataBusinessADOActualizaSOL::ScriptMultilenguaje(QStringList& lineas)
{
    EstadoMultilenguaje estado;
    estado.kxservicepackConIdioma = ExisteCampo(QStringLiteral("kxservicepack"), QStringLiteral("Id_Language"));
    estado.countryConIdioma = ExisteCampo(QStringLiteral("Country"), QStringLiteral("Id_Language"));
    estado.optionsConIdioma = ExisteCampo(QStringLiteral("Options"), QStringLiteral("Id_Language"));
    estado.usersConIdioma = ExisteCampo(QStringLiteral("Users"), QStringLiteral("Id_Language"));
    estado.existeSisLanguage = ExisteTabla(QStringLiteral("Sis_Language"));
    GeneraScriptMultilenguaje(estado, lineas);
}

void TDataBusinessADOActualizaSOL::AplicaPKG004(const QString& clave)
{
    AplicaPaquete(
        clave,
        [this] {
            QStringList lineas;
            ScriptMultilenguaje(lineas);
            for (const QString& sentencia : SentenciasDeScript(lineas))
                Ejecuta(sentencia);
        },
        [this, clave] { return RegistraServicePackIdiomas(clave, DescripcionesPKG[0]); });
}
