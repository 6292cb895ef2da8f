// A program folder of the test's own with a fresh request database, KXmail.dll beside it and,
// when a test asks, a real SMTP server in the account of row 1; the stand-in service runs for
// SOAP access. The base of the window's and the poll engine's fixtures.
#pragma once

#include "RecordingPresenter.h"
#include "SmtpTestServer.h"
#include "SoapKxTestServer.h"
#include "ZudFixture.h"
#include "modDataZudedavo.h"

#include <gtest/gtest.h>

#include <QFile>

namespace zudtest {

class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        DbFile = Dir.filePath("Requests.mdb");
        MakeCurrentDatabase(DbFile);
        Data = std::make_unique<Db>(DbFile);
        Data->User(11, "Ana", "Ventas", "Norte");
        Data->User(12, "Luis", "Planta", "Sur");
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("KX_BIN_DIR") + "/KXmail.dll", Dir.filePath("KXmail.dll")));
        ResetParams(Dir.path(), DbFile, Mode());
        if (Mode() == maSOAPAccess) {
            QString Msg;
            ASSERT_TRUE(Soap.start(DbFile, &Msg)) << Msg.toStdString();
            ASSERT_TRUE(soapkx_test::SoapKxTestServer::writeRequestsConfig(Dir.path(), Soap.baseUrl()));
            ParamZudedavo.PathDataBase = Soap.baseUrl();
            ParamZudedavo.ArchivoSol = Soap.baseUrl();
        }
    }
    virtual TRequestsAccessMode Mode() const { return maDirectAccess; }

    // The settings file's values before the data module reads them.
    void Settings(bool Popup, bool Email, const QString& To = "jefe@example.com")
    {
        if (!DataModule)
            DataModule = std::make_unique<TDataZudedavo>();
        ParamZudedavo.SendPopup = Popup;
        ParamZudedavo.SendEmail = Email;
        ParamZudedavo.EmailTo = To;
        DataModule->SaveConfig();
    }
    // A mail account of row 1 on a real plain SMTP server with login.
    void StartSmtp()
    {
        QString Why;
        ASSERT_TRUE(Smtp.start(kxmail_test::SmtpTestServer::Mode::Plain, "avisos@example.com", "pw", &Why))
            << Why.toStdString();
        Data->Smtp("127.0.0.1", Smtp.port(), "avisos@example.com", "pw", 0, 2);
    }
    // A new data module, as the main block makes it.
    void NewDataModule()
    {
        DataModule.reset();
        DataModule = std::make_unique<TDataZudedavo>();
        DataZudedavo = DataModule.get();
    }

    QStringList Subjects(int Expected)
    {
        QStringList S;
        for (const auto& M : Smtp.waitForMessages(Expected, Expected ? 10000 : 300))
            S << M.subject();
        return S;
    }
    QList<qint64> Recorded() const { return SentIds(ParamZudedavo.CdsFile); }
    QString ErrorLog() const { return QString::fromUtf8(ReadFile(Dir.filePath("error.log"))); }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<Db> Data;
    TRecordingPresenter Presenter;
    kxmail_test::SmtpTestServer Smtp;
    soapkx_test::SoapKxTestServer Soap;
    std::unique_ptr<TDataZudedavo> DataModule;
};

}  // namespace zudtest
