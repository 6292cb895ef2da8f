// A data folder with a current request database in direct mode, an account table on the
// test's MariaDB, the cloud settings that reach it, and helpers to fill and read both sides.
#pragma once

#include "Ado.h"
#include "MariaDbTestServer.h"
#include "RecordingPresenter.h"
#include "modCreaBaseSolicitudes.h"
#include "modDatos.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modKXCloud_Config.h"
#include "modKXCloud_Public.h"
#include "RequestsConfig.h"

#include <gtest/gtest.h>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace reqmobile_test {

// A widget application where the test binary has widgets, a core one where it has none.
inline QCoreApplication* EnsureApplication()
{
    static int Argc = 1;
    static char Name[] = "reqmobile_tests";
    static char* Argv[] = {Name, nullptr};
#ifdef QT_WIDGETS_LIB
    if (!QCoreApplication::instance())
        new QApplication(Argc, Argv);
    QApplication::setQuitOnLastWindowClosed(false);
#else
    if (!QCoreApplication::instance())
        new QCoreApplication(Argc, Argv);
#endif
    return QCoreApplication::instance();
}

inline QString Hex(const QByteArray& Bytes) { return Bytes.isEmpty() ? QStringLiteral("''") : "X'" + QString::fromLatin1(Bytes.toHex()) + "'"; }

// A database brought to the level Reqmobile keeps, made once per process and copied per test.
inline QString TemplateDatabase()
{
    static QTemporaryDir Dir;
    static QString File;
    if (File.isEmpty()) {
        const QString F = Dir.filePath(QStringLiteral("Requests.mdb"));
        QString Msg;
        if (!CreateRequestsDatabase(F, QStringLiteral("clave"), Msg))
            return {};
        TDataBusinessADOActualizaSOL Up(6);
        if (!Up.ActualizaEstructuraBD(ado::jetConnectionString(F), Msg))
            return {};
        File = F;
    }
    return File;
}

class CloudFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        QString Error;
        ASSERT_TRUE(Server().start(&Error)) << Error.toStdString();
        ASSERT_TRUE(Dir.isValid());
        Folder = Dir.path();
        DbFile = Folder + QStringLiteral("/Requests.mdb");
        ASSERT_FALSE(TemplateDatabase().isEmpty());
        ASSERT_TRUE(QFile::copy(TemplateDatabase(), DbFile));
        WriteConfig(QStringLiteral("maDirectAccess"), Folder);
        static int Counter = 0;
        Account = QString::number(getpid()) + QString::number(++Counter);
        Login = Server().createDatabase(QStringLiteral("cloud_%1").arg(Account), &Error);
        ASSERT_TRUE(Login.valid()) << Error.toStdString();
        // wider than the mobile side writes, so that the cut to 255 and 60 shows
        ASSERT_TRUE(Cloud(QStringLiteral("CREATE TABLE Hist_%1 (Id_Solicitud BIGINT PRIMARY KEY, "
                                         "Descripcion VARCHAR(400), Urgente SMALLINT, Solicitante VARCHAR(100), "
                                         "Comentarios LONGTEXT, Foto1 LONGBLOB, Otra INT) ENGINE=InnoDB")
                              .arg(Account)));
        LoadParams();
    }

    static kxtest::MariaDbTestServer& Server() { return kxtest::MariaDbTestServer::shared(); }

    void WriteConfig(const QString& Mode, const QString& Path)
    {
        QFile F(Folder + QStringLiteral("/Requests.cfg"));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(QStringLiteral("[DATABASE]\r\nMode=%1\r\nPath=%2\r\n").arg(Mode, Path).toUtf8());
    }

    // ParamMovil as the start-up fills it for this data folder.
    void LoadParams()
    {
        ParamMovil = TParamMovil();
        ParamMovil.PathEXE = Folder + QStringLiteral("/bin");
        QDir().mkpath(ParamMovil.PathEXE);
        ParamMovil.PathAplicacion = Folder;
        ParamMovil.FechaSistema = QDate::currentDate();
        ReadRequestsConfig(ParamMovil);
    }

    TConfigNube Config() const
    {
        TConfigNube C;
        C.ServidorNube = QStringLiteral("127.0.0.1,%1").arg(Server().port());
        C.CatalogoNube = Login.database;
        C.UsuarioNube = Login.user;
        C.PasswordNube = Login.password;
        C.CuentaNube = Account;
        C.CorreoSoporte = QStringLiteral("soporte@example.com");
        C.Driver = kxtest::MariaDbTestServer::odbcDriver();
        C.LoginTimeout = 5;
        return C;
    }

    bool Cloud(const QString& Sql, QString* Output = nullptr)
    {
        QString Error;
        const bool Ok = Server().sql(Login.database, Sql, &Error, Output);
        EXPECT_TRUE(Ok) << Error.toStdString();
        return Ok;
    }

    void AddCloudRow(qint64 Id, const QString& Descripcion, const QString& Urgente = QStringLiteral("0"),
                     const QString& Solicitante = QStringLiteral("Ana"), const QString& Comentarios = {},
                     const QByteArray& Foto = {})
    {
        Cloud(QStringLiteral("INSERT INTO Hist_%1 (Id_Solicitud, Descripcion, Urgente, Solicitante, Comentarios, Foto1) "
                             "VALUES (%2, %3, %4, %5, %6, %7)")
                  .arg(Account)
                  .arg(Id)
                  .arg(kxtest::sqlLiteral(Descripcion), Urgente, kxtest::sqlLiteral(Solicitante),
                       kxtest::sqlLiteral(Comentarios), Foto.isNull() ? QStringLiteral("NULL") : Hex(Foto)));
    }

    // Several rows in one statement: ids From..To, description "req-<id>".
    void AddCloudRows(qint64 From, qint64 To, const QByteArray& Foto = {})
    {
        QStringList Values;
        for (qint64 Id = From; Id <= To; ++Id)
            Values << QStringLiteral("(%1, 'req-%1', 0, 'Luis', 'c', %2)").arg(Id).arg(Foto.isNull() ? "NULL" : Hex(Foto));
        Cloud(QStringLiteral("INSERT INTO Hist_%1 (Id_Solicitud, Descripcion, Urgente, Solicitante, Comentarios, Foto1) "
                             "VALUES %2")
                  .arg(Account, Values.join(u',')));
    }

    QStringList CloudIds()
    {
        QString Out;
        Cloud(QStringLiteral("SELECT Id_Solicitud FROM Hist_%1 ORDER BY Id_Solicitud").arg(Account), &Out);
        return Out.split(u'\n', Qt::SkipEmptyParts);
    }

    ado::ResultSet Local(const QString& Sql)
    {
        ado::Connection Cn(ado::jetConnectionString(DbFile));
        Cn.open();
        return Cn.query(Sql);
    }

    // The program's error.log, and what was appended to it after Offset bytes.
    static QString LogFile() { return TDatos().LogFileName(); }
    static qint64 LogSize() { return QFileInfo(LogFile()).size(); }
    static QString LogSince(qint64 Offset)
    {
        QFile F(LogFile());
        if (!F.open(QIODevice::ReadOnly) || !F.seek(Offset))
            return {};
        return QString::fromUtf8(F.readAll());
    }

    int LocalCount(const QString& Table = QStringLiteral("Request"))
    {
        return Local(QStringLiteral("SELECT COUNT(*) FROM ") + Table).rows[0][0].toInt();
    }

    QTemporaryDir Dir;
    QString Folder;
    QString DbFile;
    QString Account;
    kxtest::MariaDbLogin Login;
    TRecordingPresenter Presenter;
};

}  // namespace reqmobile_test
