// Zudedavo's main window on a fresh request database in a program folder of the test's own,
// with KXmail.dll beside it and, when a test asks, a real SMTP server in the account of row 1.
#pragma once

#include "RecordingPresenter.h"
#include "SmtpTestServer.h"
#include "SoapKxTestServer.h"
#include "TAdvAlertWindow.h"
#include "ZudFixture.h"
#include "modDataZudedavo.h"
#include "modZudedavo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace zudtest {

class WidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int Argc = 1;
        static char Name[] = "zudedavo_tests";
        static char* Argv[] = {Name, nullptr};
        App = new QApplication(Argc, Argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { delete App; }
    QApplication* App = nullptr;
};

// One application object for all the tests of the program.
inline ::testing::Environment* const WidgetEnv = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TfrmZudedavo::TrayHostOverride = TrayHost();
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
    void TearDown() override
    {
        Window.reset();
        DataModule.reset();
        TfrmZudedavo::TrayHostOverride.reset();
    }
    virtual TRequestsAccessMode Mode() const { return maDirectAccess; }
    // Offscreen there is no tray: the window behaves as behind a tray icon unless a test says
    // otherwise (unset: the desktop's own answer).
    virtual std::optional<bool> TrayHost() const { return true; }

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
    // Data module and window as the main block makes them; the start sequence's result.
    bool Start(bool WaitForMail = true)
    {
        Window.reset();
        DataModule.reset();
        DataModule = std::make_unique<TDataZudedavo>();
        DataZudedavo = DataModule.get();
        Window = std::make_unique<TfrmZudedavo>();
        const bool Go = Window->FormCreate();
        if (WaitForMail)
            WaitForMailing();
        return Go;
    }
    // The mailing a poll started runs on its own thread; its end is handed back through the
    // event loop.
    void WaitForMailing(int TimeoutMs = 120000)
    {
        QElapsedTimer T;
        T.start();
        while (Window && Window->Mailing() && T.elapsed() < TimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(Window && Window->Mailing()) << "the mailing did not end";
    }
    // Ends the run (the program closed) and starts it again.
    bool Restart() { return Start(); }

    QList<qint64> Shown() const
    {
        QList<qint64> Ids;
        for (const TAlertMessage& M : Window->Alerts().Messages())
            Ids << M.Tag;
        return Ids;
    }
    QStringList Subjects(int Expected)
    {
        QStringList S;
        for (const auto& M : Smtp.waitForMessages(Expected, Expected ? 10000 : 300))
            S << M.subject();
        return S;
    }
    QList<qint64> Recorded() const { return SentIds(ParamZudedavo.CdsFile); }
    void Tick()
    {
        QMetaObject::invokeMethod(Window->tmAvisos, "timeout");
        WaitForMailing();
    }
    QString ErrorLog() const { return QString::fromUtf8(ReadFile(Dir.filePath("error.log"))); }

    QTemporaryDir Dir;
    QString DbFile;
    std::unique_ptr<Db> Data;
    TRecordingPresenter Presenter;
    kxmail_test::SmtpTestServer Smtp;
    soapkx_test::SoapKxTestServer Soap;
    std::unique_ptr<TDataZudedavo> DataModule;
    std::unique_ptr<TfrmZudedavo> Window;
};

}  // namespace zudtest
