// A current request database in a folder of the test's own, Requsers' settings pointing at it,
// and in SOAP mode the stand-in service on 127.0.0.1 in front of it.
#pragma once

#include "Ado.h"
#include "SoapKxTestServer.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modDatos.h"
#include "modPublicModule.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace requsers_test {

class TUsersFixture {
public:
    // Makes the database (users: only those the test adds) and the settings; false on failure.
    void Prepare(TRequestsAccessMode Mode, const QString& Language = QStringLiteral("ES"))
    {
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath(QStringLiteral("Requests.mdb"));
        QString Msg;
        ASSERT_TRUE(CreateRequestsDatabase(DbFile, QStringLiteral("clave"), Msg)) << Msg.toStdString();
        TDataBusinessADOActualizaSOL Engine;
        ASSERT_TRUE(Engine.ActualizaEstructuraBD(ado::jetConnectionString(DbFile), Msg)) << Msg.toStdString();
        Exec("DELETE FROM Users");
        cfgGenKX9 = TcfgGenKX9();
        cfgGenKX9.PathAplicacion = Dir.path();
        cfgGenKX9.PathEXE = Dir.path();
        cfgGenKX9.DatabaseKind = 3;
        cfgGenKX9.RequestsAccessMode = Mode;
        cfgGenKX9.Idioma.IdIdioma = Language;
        cfgGenKX9.Usuario.UserName = QStringLiteral("Administrador");
        cfgGenKX9.ArchivoSol = DbFile;
        DatosOwned = std::make_unique<TDatos>();
        DatosOwned->SetLogFolder(Dir.path());
        Datos = DatosOwned.get();
        if (Mode == maSOAPAccess) {
            ASSERT_TRUE(Server.start(DbFile, &Msg, {}, Dir.filePath(QStringLiteral("soapKX.log")))) << Msg.toStdString();
            ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(Dir.path(), Server.baseUrl()));
            cfgGenKX9.ArchivoSol = Server.baseUrl();
        }
    }
    void Release()
    {
        Datos = nullptr;
        DatosOwned.reset();
        Server.stop();
    }

    std::unique_ptr<ado::Connection> Db() const
    {
        auto Cn = std::make_unique<ado::Connection>(ado::jetConnectionString(DbFile));
        Cn->open();
        return Cn;
    }
    void Exec(const char* Sql, const QVariantList& Params = {}) const { Db()->execute(QString::fromUtf8(Sql), Params); }
    ado::ResultSet Query(const QString& Sql) const { return Db()->query(Sql); }
    qint64 Count(const QString& Sql) const { return Query(Sql).rows.value(0).value(0).toLongLong(); }

    // One user row of one language.
    void AddUser(int Id, const QString& Name, const QString& Language, bool Admin = false,
                 const QString& Department = {}, const QString& Password = QStringLiteral("clave"))
    {
        Exec("INSERT INTO Users (Id_User, UserName, Password, Administrator, Department, Id_Language) "
             "VALUES (:id, :name, :pwd, :admin, :dept, :lang)",
             {Id, Name, Password, Admin, Department.isNull() ? QVariant() : QVariant(Department), Language});
    }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<TDatos> DatosOwned;
    soapkx_test::SoapKxTestServer Server;
};

inline const char* ModeName(TRequestsAccessMode Mode) { return Mode == maDirectAccess ? "Direct" : "SOAP"; }

}  // namespace requsers_test
