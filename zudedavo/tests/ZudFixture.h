// A request database at the current level in a temporary program folder, Zudedavo's settings
// record pointed at it, and helpers to put users, requests and the mail account in.
#pragma once

#include "Ado.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modPublic.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace zudtest {

// A fresh, upgraded request database; fails the test when it cannot be made.
inline void MakeCurrentDatabase(const QString& File)
{
    QString Msg;
    ASSERT_TRUE(CreateRequestsDatabase(File, QStringLiteral("clave"), Msg)) << Msg.toStdString();
    TDataBusinessADOActualizaSOL Upgrade;
    ASSERT_TRUE(Upgrade.ActualizaEstructuraBD(ado::jetConnectionString(File), Msg)) << Msg.toStdString();
}

struct Db {
    explicit Db(const QString& File) : Cn(ado::jetConnectionString(File)) { Cn.open(); }

    void User(int Id, const QString& Name, const QString& Department = {}, const QString& Group2 = {},
              const QString& Language = QStringLiteral("ES"))
    {
        Cn.execute(QStringLiteral("INSERT INTO Users (Id_User, UserName, Department, Group2, Id_Language, "
                                  "Administrator) VALUES (:a, :b, :c, :d, :e, 0)"),
                   {Id, Name, Department, Group2, Language});
    }
    // A request with its current status record (status record id = 1000 + id, then per change).
    void Request(int Id, int User, const QString& Description, int Status = 1, bool Urgent = false,
                 const QString& Comments = QStringLiteral("Sin comentarios"))
    {
        Cn.execute(QStringLiteral("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent, "
                                  "RepairNotice) VALUES (:a, :b, :c, :d, :e, 0)"),
                   {Id, Description, 1000 + Id, User, Urgent});
        Cn.execute(QStringLiteral("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Status_dt, "
                                  "Comments, Id_UserStatus) VALUES (:a, :b, :c, :d, :e, :f)"),
                   {1000 + Id, Id, Status, QDateTime(QDate(2026, 12, 24), QTime(9, 30)), Comments, User});
    }
    void SetStatus(int Id, int Status)
    {
        Cn.execute(QStringLiteral("UPDATE Request_Status SET Id_Status = :a WHERE Id_Request = :b"), {Status, Id});
    }
    void SetUrgent(int Id, bool Urgent)
    {
        Cn.execute(QStringLiteral("UPDATE Request SET Urgent = :a WHERE Id_Request = :b"), {Urgent, Id});
    }
    void Smtp(const QString& Server, int Port, const QString& User, const QString& Pwd, int TlsType = 0,
              int AutType = 0, const QString& Root = {})
    {
        Cn.execute(QStringLiteral("DELETE FROM kxsmtp"));
        Cn.execute(QStringLiteral("INSERT INTO kxsmtp (Idsmtp, Servidor, Usuario, Pwd, Puerto, TLS_Type, AutType, "
                                  "SSL_Method, SSL_VerDepht, SSL_RootFile, SSL_VerMode1, SSL_VerMode2, SSL_VerMode3) "
                                  "VALUES (1, :a, :b, :c, :d, :e, :f, 0, 0, :g, -1, 0, 0)"),
                   {Server, User, Pwd, Port, TlsType, AutType, Root});
    }

    ado::Connection Cn;
};

// The settings record as the main block leaves it for a program in Folder, direct mode on File.
inline void ResetParams(const QString& Folder, const QString& DbFile, TRequestsAccessMode Mode = maDirectAccess)
{
    ParamZudedavo = TParamZudedavo();
    ParamZudedavo.PathEXE = Folder;
    ParamZudedavo.PathAplicacion = Folder;
    ParamZudedavo.GrtFile = Folder + QStringLiteral("/Zudedavo.grt");
    ParamZudedavo.CdsFile = Folder + QStringLiteral("/Zudedavo.cds");
    ParamZudedavo.RequestsAccessMode = Mode;
    ParamZudedavo.ProveedorOLEDB = Mode == maDirectAccess ? JetProvider : QString();
    ParamZudedavo.PathDataBase = QFileInfo(DbFile).path();
    ParamZudedavo.ArchivoSol = DbFile;
    ParamZudedavo.IdIdiomaSetup = QStringLiteral("ES");
}

inline QByteArray ReadFile(const QString& File)
{
    QFile F(File);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

inline void WriteFile(const QString& File, const QByteArray& Bytes)
{
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Bytes);
}

// The ids in a sent store, ascending; none when the file does not exist.
inline QList<qint64> SentIds(const QString& File)
{
    QList<qint64> Ids;
    sqlite3* Db = nullptr;
    if (!QFileInfo::exists(File) ||
        sqlite3_open_v2(File.toUtf8().constData(), &Db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(Db);
        return Ids;
    }
    sqlite3_stmt* S = nullptr;
    if (sqlite3_prepare_v2(Db, "SELECT Id_Request FROM Sent ORDER BY Id_Request", -1, &S, nullptr) == SQLITE_OK)
        while (sqlite3_step(S) == SQLITE_ROW)
            Ids << sqlite3_column_int64(S, 0);
    sqlite3_finalize(S);
    sqlite3_close(Db);
    return Ids;
}

}  // namespace zudtest
