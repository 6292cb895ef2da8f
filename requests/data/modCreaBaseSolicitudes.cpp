#include "modCreaBaseSolicitudes.h"

#include "Ado.h"
#include "FileLock.h"
#include "modDatos.h"
#include "FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QRandomGenerator>

#include <optional>

namespace {

const char* const kBaseTables[] = {
    "CREATE TABLE Request (Id_Request int NOT NULL, Description varchar(255) NULL, Id_Req_Status int NULL, "
    "Id_User int NULL, Urgent bit NULL, CONSTRAINT PK_Request PRIMARY KEY (Id_Request))",

    "CREATE TABLE Request_Status (Id_Req_Status int NOT NULL, Id_Request int NULL, Id_Status int NULL, "
    "Status_dt datetime NULL, Comments longtext NULL, Id_UserStatus int NULL, UserNameKX varchar(255) NULL, "
    "CONSTRAINT PK_Request_Status PRIMARY KEY (Id_Req_Status))",

    "CREATE TABLE Status (Id_Status int NOT NULL, Description nvarchar(90) NULL, "
    "CONSTRAINT PK_Status PRIMARY KEY (Id_Status))",

    "CREATE TABLE Users (Id_User int NOT NULL, UserName nvarchar(60) NULL, [Password] nvarchar(10) NULL, "
    "[Administrator] bit NULL, Email nvarchar(50) NULL, Phone nvarchar(50) NULL, Department nvarchar(50) NULL, "
    "Photo Image NULL, RequestGetDays int NULL, Question nvarchar(100) NULL, Answer nvarchar(100) NULL, "
    "CONSTRAINT PK_Users PRIMARY KEY (Id_User))",
};

// Single-language forms of the views; the multilingual package drops and re-creates them.
const char* const kBaseViews[] = {
    "CREATE VIEW viewKXRequests AS SELECT Request.Id_Request AS Id_Request, Request.Description AS Description, "
    "Request.Id_Req_Status AS Id_Req_Status, Request.Id_User AS Id_User, Request_Status.Id_Status AS Id_Status, "
    "Request_Status.Status_dt AS Status_dt, Request_Status.Id_UserStatus AS Id_UserStatus, "
    "Request_Status.Comments AS Comments, Request.Urgent AS Urgent, Status.Description AS Status_desc, "
    "Users.UserName AS User_Name "
    "FROM ((Request INNER JOIN Request_Status ON Request.Id_Req_Status = Request_Status.Id_Req_Status) "
    "INNER JOIN Status ON Request_Status.Id_Status = Status.Id_Status) "
    "INNER JOIN Users ON Request.Id_User = Users.Id_User",

    "CREATE VIEW viewKXRequestStatus AS SELECT Request_Status.Id_Req_Status AS Id_Req_Status, "
    "Request_Status.Id_Request AS Id_Request, Request_Status.Status_dt AS Status_dt, "
    "Request_Status.Comments AS Comments, Request_Status.Id_UserStatus AS Id_UserStatus, "
    "Request_Status.UserNameKX AS UserNameKX, Status.Description AS Status_desc, "
    "UserStatus.UserName AS User_Status "
    "FROM (Request_Status INNER JOIN Status ON Request_Status.Id_Status = Status.Id_Status) "
    "LEFT JOIN Users AS UserStatus ON Request_Status.Id_UserStatus = UserStatus.Id_User",

    "CREATE VIEW viewRequests AS SELECT Request.Id_Request AS Id_Request, Request.Description AS Description, "
    "Request_Status.Status_dt AS StatusDate, Request_Status.Comments AS Comments, "
    "Request_Status.Id_Status AS Id_Status, Status.Description AS Status, Request.Id_User AS Id_User, "
    "Users.UserName AS [User], UAdmin.UserName AS Admin, Request.Urgent AS Urgent "
    "FROM (((Request LEFT JOIN Users ON Request.Id_User = Users.Id_User) "
    "LEFT JOIN Request_Status ON Request.Id_Req_Status = Request_Status.Id_Req_Status) "
    "LEFT JOIN Users AS UAdmin ON Request_Status.Id_UserStatus = UAdmin.Id_User) "
    "LEFT JOIN Status ON Request_Status.Id_Status = Status.Id_Status",

    "CREATE VIEW viewRequestStatus AS SELECT Request_Status.Id_Req_Status AS Id_Req_Status, "
    "Request_Status.Id_Request AS Id_Request, Request_Status.Comments AS Comments, "
    "Status.Description AS Status, Request_Status.Id_UserStatus AS Id_UserStatus, "
    "Users.UserName AS UserStatus, Request_Status.Status_dt AS Status_dt "
    "FROM (Request_Status INNER JOIN Status ON Request_Status.Id_Status = Status.Id_Status) "
    "LEFT JOIN Users ON Request_Status.Id_UserStatus = Users.Id_User",
};

// The status texts before the multilingual package (ids 1 to 12).
const char* const kStatusTexts[] = {
    "SOLICITUD REPORTADA",
    "SOLICITUD LEIDA",
    "SOLICITUD REGISTRADA EN EL KX SIN OT",
    "SOLICITUD CANCELADA",
    "SOLICITUD EN OT ABIERTA",
    "SOLICITUD ATENDIDA",
    "SOLICITUD ATENDIDA SIN REGISTRAR EN EL KX",
    "RECORDATORIO",
    "SOLICITUD ELIMINADA DEL KX",
    "OT CANCELADA. LA SOLICITUD CONTINUA REGISTRADA EN EL KX",
    "SOLICITUD NO REALIZADA. CONTINUA PENDIENTE EN LA OT",
    "OT CERRADA. LA SOLICITUD NO FUE REALIZADA PERO CONTINUA REGISTRADA EN EL KX SIN OT",
};

void createSchema(ado::Connection& cn, const QString& adminPassword)
{
    ado::Transaction transaction(cn);
    for (const char* sql : kBaseTables)
        cn.execute(QString::fromUtf8(sql));
    for (const char* sql : kBaseViews)
        cn.execute(QString::fromUtf8(sql));
    int id = 1;
    for (const char* text : kStatusTexts)
        cn.execute(QStringLiteral("INSERT INTO Status (Id_Status, Description) VALUES (:Id, :Description)"),
                   {id++, QString::fromUtf8(text)});
    cn.execute(QStringLiteral("INSERT INTO Users (Id_User, UserName, [Password], [Administrator]) "
                              "VALUES (1, :UserName, :Password, :Administrator)"),
               {QStringLiteral("Administrador"), adminPassword, true});
    transaction.commit();
}

}  // namespace

bool CreateRequestsDatabase(const QString& FileName, const QString& AdminPassword, QString& MsgError)
{
    MsgError.clear();
    const QFileInfo target(FileName);
    if (FileName.isEmpty()) {
        MsgError = QCoreApplication::translate("CreateRequestsDatabase", "Falta el nombre del archivo de la base de datos.");
        return false;
    }
    if (target.exists() || target.isSymLink()) {
        MsgError = QCoreApplication::translate("CreateRequestsDatabase", "Ya existe el archivo: %1").arg(FileName);
        return false;
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        MsgError = QCoreApplication::translate("CreateRequestsDatabase", "No existe la carpeta: %1").arg(folder.filePath());
        return false;
    }
    if (AdminPassword.isEmpty() || AdminPassword.size() > 10) {
        MsgError = QCoreApplication::translate("CreateRequestsDatabase", "La contraseña del administrador debe tener entre 1 y 10 caracteres.");
        return false;
    }

    // One creation at a time per file, across processes; a work file found while holding
    // the lock is what a killed creation left behind.
    std::optional<kx::FileLock> lock;
    try {
        lock.emplace(FileName);
    } catch (const kx::FileError& e) {
        MsgError = QCoreApplication::translate("CreateRequestsDatabase", "No se puede crear el archivo en la carpeta: %1 (%2)").arg(folder.filePath(), e.reason());
        return false;
    }
    const QString workPrefix = QStringLiteral(".%1.new-").arg(target.fileName());
    for (const QString& left : QDir(folder.filePath()).entryList({workPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(QDir(folder.filePath()).filePath(left));

    // Built under a temporary name beside the target and moved into place only when
    // complete, so that no half-made database is ever seen under the real name.
    QString work;
    do {
        work = QDir(folder.filePath()).filePath(
            workPrefix + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    } while (QFileInfo::exists(work));
    const auto discard = [&work] {
        QFile::remove(work + QStringLiteral("-journal"));
        QFile::remove(work);
    };

    try {
        ado::createJetDatabase(work);
    } catch (const std::exception& e) {
        MsgError = QCoreApplication::translate("CreateRequestsDatabase", "No se puede crear el archivo en la carpeta: %1 (%2)").arg(folder.filePath(), ErrorMessage(e));
        return false;
    }
    try {
        ado::Connection cn(ado::jetConnectionString(work));
        cn.open();
        createSchema(cn, AdminPassword);
        cn.close();
    } catch (const std::exception& e) {
        MsgError = ErrorMessage(e) + QStringLiteral(" Class.") + ErrorClassName(e);
        discard();
        return false;
    }

    // QFile::rename never replaces an existing file.
    QFile made(work);
    if (!made.rename(FileName)) {
        MsgError = QFileInfo::exists(FileName) ? QCoreApplication::translate("CreateRequestsDatabase", "Ya existe el archivo: %1").arg(FileName)
                                               : QCoreApplication::translate("CreateRequestsDatabase", "No se puede crear el archivo: %1 (%2)").arg(FileName, made.errorString());
        discard();
        return false;
    }
    return true;
}
