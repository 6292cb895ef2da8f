// Zudedavo's poll engine without a window, in a program folder of the test's own. A small
// stand-in of the alert window records what the engine hands it.
#pragma once

#include "FolderFixture.h"
#include "TZudedavoPoll.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace zudtest {

class CoreEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int Argc = 1;
        static char Name[] = "zudedavo_poll_tests";
        static char* Argv[] = {Name, nullptr};
        App = new QCoreApplication(Argc, Argv);
    }
    void TearDown() override { delete App; }
    QCoreApplication* App = nullptr;
};

// One application object for all the tests: the mailing's end comes through its event loop.
inline ::testing::Environment* const CoreEnv = ::testing::AddGlobalTestEnvironment(new CoreEnvironment);

// What the window does with the engine's signals: the items it holds and whether they show.
struct AlertView {
    QList<TAlertMessage> Items;
    bool Visible = false;
    void Close() { Visible = false; }
    void Show() { Visible = !Items.isEmpty(); }
};

class PollFixture : public FolderFixture {
protected:
    void TearDown() override
    {
        Poll.reset();
        DataModule.reset();
    }

    // Data module and engine as the program makes them, and the first poll; whether the
    // store opened.
    bool Start()
    {
        Poll.reset();
        NewDataModule();
        View = AlertView();
        Poll = std::make_unique<TZudedavoPoll>();
        QObject::connect(Poll.get(), &TZudedavoPoll::AlertsCleared, [this] { View = AlertView(); });
        QObject::connect(Poll.get(), &TZudedavoPoll::AlertsReady, [this](const QList<TAlertMessage>& Items) {
            View.Items = Items;
            View.Show();
        });
        QString Missing;
        if (!Poll->Open(Missing))
            return false;
        Poll->CheckRequests(true, View.Visible);
        WaitForMailing();
        return true;
    }
    // The mailing a poll started runs on its own thread; its end is handed back through the
    // event loop.
    void WaitForMailing(int TimeoutMs = 120000)
    {
        QElapsedTimer T;
        T.start();
        while (Poll && Poll->Mailing() && T.elapsed() < TimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(Poll && Poll->Mailing()) << "the mailing did not end";
    }
    // Ends the run (the program closed) and starts it again.
    bool Restart() { return Start(); }
    // A poll of the timer.
    void Tick()
    {
        Poll->CheckRequests(false, View.Visible);
        WaitForMailing();
    }

    QList<qint64> Shown() const
    {
        QList<qint64> Ids;
        for (const TAlertMessage& M : View.Items)
            Ids << M.Tag;
        return Ids;
    }

    std::unique_ptr<TZudedavoPoll> Poll;
    AlertView View;
};

}  // namespace zudtest
