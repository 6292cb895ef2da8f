// The real program against MariaDB: killed with SIGKILL in the middle of a cycle, again and
// again, it loses no request; two copies downloading the same rows at once never clash.
#include "ProcessState.h"
#include "ReqmobileFixture.h"
#include "Registry.h"
#include "RegistryValues.h"

#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>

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

    QProcess& Start(int FirstDownloadMs = 200)
    {
        auto P = std::make_unique<QProcess>();
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        Env.insert("KXCLOUD_FIRST_DOWNLOAD_MS", QString::number(FirstDownloadMs));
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

    std::vector<std::unique_ptr<QProcess>> Running;
};

TEST_F(ProcessTest, KilledInTheMiddleOfACycleItLosesNoRequest)
{
    constexpr qint64 kBatch = 200;
    const QByteArray Foto(8000, '\x7f');
    qint64 Total = kBatch;
    AddCloudRows(1, Total, Foto);
    // A kill counts only when it meets a cycle with rows still to come; a fast run that empties the
    // cloud before its kill gets a fresh batch, so a loaded machine cannot leave the test with one kill.
    int Kills = 0;
    int MidCycleKills = 0;
    for (int Round = 1; Round <= 12 && MidCycleKills < 4; ++Round) {
        if (CloudIds().isEmpty()) {
            AddCloudRows(Total + 1, Total + kBatch, Foto);
            Total += kBatch;
        }
        const int Before = LocalCount();
        const int Left = int(CloudIds().size());
        const int Target = Before + 1 + QRandomGenerator::global()->bounded(qMax(1, Left / 2));
        QProcess& P = Start();
        ASSERT_TRUE(kxtest::WaitFor([&] { return LocalCount() >= Target || P.state() == QProcess::NotRunning; }, 60000, 5))
            << "round " << Round;
        ASSERT_EQ(P.state(), QProcess::Running) << "round " << Round;
        ::kill(pid_t(P.processId()), SIGKILL);
        ASSERT_TRUE(P.waitForFinished(10000));
        ++Kills;
        if (!CloudIds().isEmpty())
            ++MidCycleKills;
        ExpectNothingLost(1, Total, "after a kill");
    }
    EXPECT_GE(MidCycleKills, 2);

    // a last copy runs to the end of its cycle: everything arrives
    QProcess& Last = Start();
    ASSERT_TRUE(kxtest::WaitFor([&] { return CloudIds().isEmpty(); }, 60000, 5));
    Last.kill();
    Last.waitForFinished(10000);
    const QHash<qint64, int> Stored = StoredIds();
    EXPECT_EQ(Stored.size(), Total);
    int Again = 0;  // a kill between the two commits may bring one row a second time, never more
    for (int N : Stored)
        Again += N - 1;
    EXPECT_LE(Again, Kills);
    // every request has its status row
    EXPECT_EQ(Local("SELECT COUNT(*) FROM Request r JOIN Request_Status s ON s.Id_Req_Status = r.Id_Req_Status")
                  .rows[0][0].toInt(), LocalCount());
}

TEST_F(ProcessTest, TheFirstDownloadKeepsItsTimeWhenTheIntroEnds)
{
    AddCloudRow(1, "req-1");
    // The window rewrites the start-with-Windows entry just before it starts its timers: the
    // entry's time is when the window was made, however long the start took before it.
    const QString Entry = reg::autostartFolder(reg::Root::CurrentUser) + "/KXCloud.desktop";
    ASSERT_TRUE(WriteRegistryValue(RunKey, RunValueName, QStringLiteral("/bin/sh")));
    Start(9000);  // the intro hides the window at 6 s
    ASSERT_TRUE(kxtest::WaitFor([&] { return LocalCount() == 1; }, 40000, 5));
    const QDateTime Stored = QDateTime::currentDateTime();
    QFile File(Entry);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    ASSERT_TRUE(File.readAll().contains("Reqmobile")) << "the window has not rewritten the entry";
    const qint64 Ms = QFileInfo(Entry).lastModified().msecsTo(Stored);
    EXPECT_GE(Ms, 8550);  // a coarse timer may fire up to 5 % early
    // A timer restarted when the intro ends (at 6 s, or 5.7 s as coarse) comes at 14.25 s at
    // the soonest; the rest of the room is for a loaded machine.
    EXPECT_LT(Ms, 14000) << "the first download was pushed back by the end of the intro";
}

TEST_F(ProcessTest, TwoCopiesOnTheSameRowsNeverClash)
{
    AddCloudRows(1, 200);
    QProcess& A = Start();
    QProcess& B = Start();
    ASSERT_TRUE(kxtest::WaitFor([&] { return CloudIds().isEmpty() && LocalCount() >= 200; }, 90000, 5))
        << "cloud " << CloudIds().size() << ", local " << LocalCount();
    // both cycles are over: the copies rest until their next one
    EXPECT_TRUE(kxtest::WaitUntilIdle(A.processId()));
    EXPECT_TRUE(kxtest::WaitUntilIdle(B.processId()));
    EXPECT_EQ(A.state(), QProcess::Running);
    EXPECT_EQ(B.state(), QProcess::Running);
    const QHash<qint64, int> Stored = StoredIds();
    EXPECT_EQ(Stored.size(), 200);
    EXPECT_EQ(LocalCount(), 200);  // each stored once
    EXPECT_EQ(LocalCount("Request_Status"), 200);
}

}  // namespace
