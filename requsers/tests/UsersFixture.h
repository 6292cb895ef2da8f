// A current request database in a folder of the test's own (without users), Requsers' settings
// on it, and in SOAP mode the stand-in service on 127.0.0.1 in front of it.
#pragma once

#include "Ado.h"
#include "RequsersTesting.h"
#include "SoapKxTestServer.h"
#include "RequestsConfig.h"

#include <gtest/gtest.h>

#include <memory>

namespace requsers_test {

class TUsersFixture {
public:
    void Prepare(TRequestsAccessMode Mode, const QString& Language = QStringLiteral("ES"))
    {
        QString Msg;
        Folder = std::make_unique<TDataFolder>();
        ASSERT_TRUE(Folder->MakeDatabase(&Msg)) << Msg.toStdString();
        DbFile = Folder->DatabaseFile();
        if (Mode == maSOAPAccess) {
            ASSERT_TRUE(Server.start(DbFile, &Msg, {}, Folder->Path() + QStringLiteral("/soapKX.log"))) << Msg.toStdString();
            ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(Folder->Path(), Server.baseUrl()));
            LoadRequestsConfig();
            ASSERT_EQ(cfgGenKX9.RequestsAccessMode, maSOAPAccess);
        } else {
            Folder->UseDirectAccess();
        }
        cfgGenKX9.Idioma.IdIdioma = Language;
        cfgGenKX9.Usuario.UserName = QStringLiteral("Administrador");
    }
    void Release()
    {
        Server.stop();
        Folder.reset();
    }
    QString Path() const { return Folder->Path(); }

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

    std::unique_ptr<TDataFolder> Folder;
    QString DbFile;
    soapkx_test::SoapKxTestServer Server;
};

inline const char* ModeName(TRequestsAccessMode Mode) { return Mode == maDirectAccess ? "Direct" : "SOAP"; }

}  // namespace requsers_test
