#include "SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <signal.h>

namespace {

const QString Mutex = QStringLiteral("Requsers_Mutex");
const QString Message = QStringLiteral("Requsers_Message");

class SingleInstanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "kxinstance_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            new QCoreApplication(argc, argv);
        }
    }
    void SetUp() override
    {
        // A runtime folder of this test's own, short enough for a socket path.
        ASSERT_TRUE(runtime_.isValid());
        QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        old_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    void TearDown() override
    {
        for (auto& p : probes_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        qputenv("XDG_RUNTIME_DIR", old_);
    }

    QProcess* StartProbe(const QStringList& Extra = {})
    {
        auto p = std::make_unique<QProcess>();
        p->start(PROBE_PATH, QStringList{Mutex, Message} + Extra);
        EXPECT_TRUE(p->waitForStarted(5000));
        probes_.push_back(std::move(p));
        return probes_.back().get();
    }

    // Runs the event loop (the first instance answers from it) until the probe ends.
    static int WaitExit(QProcess* P, int TimeoutMs = 40000)
    {
        const QDeadlineTimer deadline(TimeoutMs);
        while (P->state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            P->waitForFinished(5);
        }
        return P->state() == QProcess::NotRunning && P->exitStatus() == QProcess::NormalExit
                   ? P->exitCode()
                   : -1;
    }

    static void Spin(int Ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < Ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    QTemporaryDir runtime_{QStringLiteral("/tmp/kxsi-XXXXXX")};
    QByteArray old_;
    std::vector<std::unique_ptr<QProcess>> probes_;
};

TEST_F(SingleInstanceTest, LaterStartsTellTheFirstAndEndHeldUntilAHandlerExists)
{
    kx::SingleInstance first(Mutex, Message);
    ASSERT_TRUE(first.Acquire());
    QString error;
    ASSERT_TRUE(first.Listen(&error)) << error.toStdString();

    // Three second starts at once, before any handler: each ends as "second", the messages wait.
    std::vector<QProcess*> seconds{StartProbe(), StartProbe(), StartProbe()};
    for (QProcess* p : seconds) {
        EXPECT_EQ(WaitExit(p), 3);
        EXPECT_TRUE(p->readAllStandardOutput().isEmpty());
    }
    EXPECT_EQ(first.HeldMessages(), 3);

    int calls = 0;
    first.SetMessageHandler([&] { ++calls; });
    EXPECT_EQ(calls, 1);  // the held ones reach the handler once
    EXPECT_EQ(first.HeldMessages(), 0);

    EXPECT_EQ(WaitExit(StartProbe()), 3);
    Spin(50);
    EXPECT_EQ(calls, 2);
}

TEST_F(SingleInstanceTest, SecondStartWaitsForAFirstThatListensLate)
{
    kx::SingleInstance first(Mutex, Message);
    ASSERT_TRUE(first.Acquire());
    QProcess* second = StartProbe();
    Spin(300);  // the first holds the lock but does not listen yet
    EXPECT_EQ(second->state(), QProcess::Running);
    ASSERT_TRUE(first.Listen());
    EXPECT_EQ(WaitExit(second), 3);
    EXPECT_EQ(first.HeldMessages(), 1);
}

TEST_F(SingleInstanceTest, LockOfAKilledInstanceIsTakenOverAndItsSocketReplaced)
{
    QProcess* holder = StartProbe({"hold"});
    ASSERT_TRUE(holder->waitForReadyRead(10000));
    EXPECT_EQ(holder->readLine().trimmed(), "locked");

    kx::SingleInstance me(Mutex, Message);
    EXPECT_FALSE(me.Acquire(100));  // held by a live process that does not answer
    EXPECT_FALSE(me.Listen());

    ::kill(pid_t(holder->processId()), SIGKILL);
    holder->waitForFinished(5000);
    // A socket file as a crashed instance leaves it.
    QFile stale(me.ServerName());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    ASSERT_TRUE(me.Acquire());
    ASSERT_TRUE(me.Listen());
    EXPECT_EQ(WaitExit(StartProbe()), 3);
    EXPECT_EQ(me.HeldMessages(), 1);
}

TEST_F(SingleInstanceTest, NoInstanceRunningMeansTheProbeIsFirstAndTellFails)
{
    EXPECT_EQ(WaitExit(StartProbe()), 0);
    EXPECT_FALSE(kx::SingleInstance::Tell(Message, 100));
    kx::SingleInstance me(Mutex, Message);
    EXPECT_TRUE(me.Acquire());  // the probe's lock went with it
}

}  // namespace
