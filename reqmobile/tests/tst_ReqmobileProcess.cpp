// The real program against MariaDB: killed with SIGKILL in the middle of a cycle, again and
// again, it loses no request; two copies downloading the same rows at once never clash.
#include "ReqmobileFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <signal.h>

#include <memory>

namespace {

using reqmobile_test::CloudFixture;

class ProcessTest : public CloudFixture {
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        if (HasFatalFailure())
            return;
        WriteRegistryValue("\\Software\\KXSoftware\\KX9\\Configuration", "PathRedApplication", Folder);
        QFile::remove(ArchivoConfiguracionNube());
        ASSERT_TRUE(EscribeConfiguracionNube(Config()));
    }
    void TearDown() override
    {
        for (auto& P : Running) {
            if (P->state() != QProcess::NotRunning) {
                P->kill();
                P->waitForFinished(10000);
            }
        }
    }

    QProcess& Start()
    {
        auto P = std::make_unique<QProcess>();
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        Env.insert("KXCLOUD_FIRST_DOWNLOAD_MS", "200");
        P->setProcessEnvironment(Env);
        P->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        P->setStandardOutputFile(QProcess::nullDevice());
        P->start(qEnvironmentVariable("KX_BIN_DIR") + "/Reqmobile", {});
        EXPECT_TRUE(P->waitForStarted(10000));
        Running.push_back(std::move(P));
        return *Running.back();
    }

    // The cloud ids whose request is stored locally, with how often each is.
    QHash<qint64, int> StoredIds()
    {
        QHash<qint64, int> Ids;
        for (const ado::Row& R : Local("SELECT Description FROM Request").rows)
            ++Ids[R[0].toString().mid(4).toLongLong()];
        return Ids;
    }

    // Every id From..To is in the cloud or stored locally.
    void ExpectNothingLost(qint64 From, qint64 To, const char* When)
    {
        QSet<qint64> Cloud;
        for (const QString& Id : CloudIds())
            Cloud.insert(Id.toLongLong());
        const QHash<qint64, int> Stored = StoredIds();
        int Lost = 0;
        for (qint64 Id = From; Id <= To; ++Id)
            if (!Cloud.contains(Id) && !Stored.contains(Id))
                ++Lost;
        EXPECT_EQ(Lost, 0) << When;
    }

    template <class F>
    bool WaitFor(F&& Done, int TimeoutMs)
    {
        QElapsedTimer T;
        T.start();
        while (!Done()) {
            if (T.elapsed() > TimeoutMs)
                return false;
            QThread::msleep(5);
        }
        return true;
    }

    std::vector<std::unique_ptr<QProcess>> Running;
};

TEST_F(ProcessTest, KilledInTheMiddleOfACycleItLosesNoRequest)
{
    AddCloudRows(1, 200, QByteArray(8000, '\x7f'));
    int Kills = 0;
    for (int Round = 1; Round <= 4; ++Round) {
        const int Before = LocalCount();
        if (Before >= 200)
            break;
        const int Target = Before + 1 + QRandomGenerator::global()->bounded(qMax(1, (200 - Before) / 2));
        QProcess& P = Start();
        ASSERT_TRUE(WaitFor([&] { return LocalCount() >= Target || P.state() == QProcess::NotRunning; }, 60000))
            << "round " << Round;
        ASSERT_EQ(P.state(), QProcess::Running) << "round " << Round;
        ::kill(pid_t(P.processId()), SIGKILL);
        ASSERT_TRUE(P.waitForFinished(10000));
        ++Kills;
        ExpectNothingLost(1, 200, "after a kill");
    }
    EXPECT_GE(Kills, 2);

    // a last copy runs to the end of its cycle: everything arrives
    QProcess& Last = Start();
    ASSERT_TRUE(WaitFor([&] { return CloudIds().isEmpty(); }, 60000));
    Last.kill();
    Last.waitForFinished(10000);
    const QHash<qint64, int> Stored = StoredIds();
    EXPECT_EQ(Stored.size(), 200);
    int Again = 0;  // a kill between the two commits may bring one row a second time, never more
    for (int N : Stored)
        Again += N - 1;
    EXPECT_LE(Again, Kills);
    // every request has its status row
    EXPECT_EQ(Local("SELECT COUNT(*) FROM Request r JOIN Request_Status s ON s.Id_Req_Status = r.Id_Req_Status")
                  .rows[0][0].toInt(), LocalCount());
}

TEST_F(ProcessTest, TwoCopiesOnTheSameRowsNeverClash)
{
    AddCloudRows(1, 200);
    QProcess& A = Start();
    QProcess& B = Start();
    ASSERT_TRUE(WaitFor([&] { return CloudIds().isEmpty() && LocalCount() >= 200; }, 90000))
        << "cloud " << CloudIds().size() << ", local " << LocalCount();
    QThread::msleep(300);  // both cycles are over
    EXPECT_EQ(A.state(), QProcess::Running);
    EXPECT_EQ(B.state(), QProcess::Running);
    const QHash<qint64, int> Stored = StoredIds();
    EXPECT_EQ(Stored.size(), 200);
    EXPECT_EQ(LocalCount(), 200);  // each stored once
    EXPECT_EQ(LocalCount("Request_Status"), 200);
}

}  // namespace
