// Zudedavo's main window in a program folder of the test's own (FolderFixture).
#pragma once

#include "FolderFixture.h"
#include "TAdvAlertWindow.h"
#include "TestApplication.h"
#include "modZudedavo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace zudtest {

class WidgetEnvironment : public kxtest::ApplicationEnvironment {
public:
    WidgetEnvironment() : ApplicationEnvironment("zudedavo_tests") {}
    void SetUp() override
    {
        ApplicationEnvironment::SetUp();
        QApplication::setQuitOnLastWindowClosed(false);
    }
};

// One application object for all the tests of the program.
inline ::testing::Environment* const WidgetEnv = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

class WindowFixture : public FolderFixture {
protected:
    void SetUp() override
    {
        TfrmZudedavo::TrayHostOverride = TrayHost();
        FolderFixture::SetUp();
    }
    void TearDown() override
    {
        Window.reset();
        DataModule.reset();
        TfrmZudedavo::TrayHostOverride.reset();
    }
    // Offscreen there is no tray: the window behaves as behind a tray icon unless a test says
    // otherwise (unset: the desktop's own answer).
    virtual std::optional<bool> TrayHost() const { return true; }

    // Data module and window as the main block makes them; the start sequence's result.
    bool Start(bool WaitForMail = true)
    {
        Window.reset();
        NewDataModule();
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
    void Tick()
    {
        QMetaObject::invokeMethod(Window->tmAvisos, "timeout");
        WaitForMailing();
    }

    std::unique_ptr<TfrmZudedavo> Window;
};

}  // namespace zudtest
