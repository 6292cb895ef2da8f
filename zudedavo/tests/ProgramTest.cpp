// The real Zudedavo program, copied into a program folder of the test's own: one instance per
// user, and a kill -9 in the middle of a poll that leaves the sent store whole.
#include "SmtpTestServer.h"
#include "ZudFixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <signal.h>

using namespace zudtest;

namespace {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Exe = Dir.filePath("Zudedavo");
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("KX_BIN_DIR") + "/Zudedavo", Exe));
        DbFile = Dir.filePath("Requests.mdb");
        MakeCurrentDatabase(DbFile);
        WriteFile(Dir.filePath("Requests.cfg"), ("[DATABASE]\r\nMode=maDirectAccess\r\nPath=" + Dir.path() + "\r\n").toUtf8());
        // neither alerts nor mail: the poll only records
        const QJsonObject Record{{"Cfg_Min_Open", 1}, {"Cfg_Min_Reload", 10}, {"Send_Popup", false},
                                 {"Send_Email", false}, {"Filter_Active", false}};
        WriteFile(Dir.filePath("Zudedavo.grt"),
                  QJsonDocument(QJsonObject{{"Format", "Zudedavo.grt"}, {"Version", 1}, {"Record", Record}}).toJson());
        Db D(DbFile);
        D.User(11, "Ana");
    }
    void TearDown() override
    {
        for (QProcess* P : {&First, &Second})
            if (P->state() != QProcess::NotRunning) {
                P->kill();
                P->waitForFinished(5000);
            }
    }
    void Launch(QProcess& P)
    {
        P.setProgram(Exe);
        P.setWorkingDirectory(Dir.path());
        P.setStandardInputFile(QProcess::nullDevice());
        P.setStandardOutputFile(Dir.filePath("out.log"), QIODevice::Append);
        P.setStandardErrorFile(Dir.filePath("out.log"), QIODevice::Append);
        P.start();
        ASSERT_TRUE(P.waitForStarted(10000));
    }
    // Requests From..To, all reported, in one transaction.
    void AddRequests(int From, int To)
    {
        ado::Connection Cn(ado::jetConnectionString(DbFile));
        Cn.open();
        Cn.beginTrans();
        ado::Command R(&Cn), S(&Cn);
        R.setCommandText("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User, Urgent, RepairNotice) "
                         "VALUES (:a, 'x', :b, 11, 0, 0)");
        S.setCommandText("INSERT INTO Request_Status (Id_Req_Status, Id_Request, Id_Status, Id_UserStatus) "
                         "VALUES (:a, :b, 1, 11)");
        for (int Id = From; Id <= To; ++Id) {
            R.setParameter(0, Id);
            R.setParameter(1, Id);
            R.execute();
            S.setParameter(0, Id);
            S.setParameter(1, Id);
            S.execute();
        }
        Cn.commitTrans();
    }
    qsizetype WaitForRecorded(qsizetype Count, int TimeoutMs)
    {
        QElapsedTimer T;
        T.start();
        qsizetype N = 0;
        while (T.elapsed() < TimeoutMs && (N = SentIds(Dir.filePath("Zudedavo.cds")).size()) < Count)
            QThread::msleep(20);
        return N;
    }
    QString Log() const { return QString::fromUtf8(ReadFile(Dir.filePath("out.log"))); }

    QTemporaryDir Dir;
    QString Exe, DbFile;
    QProcess First, Second;
};

TEST_F(ProgramTest, ASecondStartEndsWhileTheFirstRuns)
{
    AddRequests(1, 3);
    Launch(First);
    ASSERT_EQ(WaitForRecorded(3, 20000), 3) << Log().toStdString();
    Launch(Second);
    ASSERT_TRUE(Second.waitForFinished(10000));
    EXPECT_EQ(Second.exitCode(), 0);
    EXPECT_EQ(First.state(), QProcess::Running);
}

TEST_F(ProgramTest, KillDuringAPollLeavesTheStoreWholeWithEveryIdRecordedBefore)
{
    AddRequests(1, 1000);
    Launch(First);
    ASSERT_EQ(WaitForRecorded(1000, 30000), 1000) << Log().toStdString();
    kill(pid_t(First.processId()), SIGKILL);
    First.waitForFinished(5000);

    // a long first poll: kill it while its transaction on the store is open
    AddRequests(1001, 250000);
    Launch(Second);
    const QString Journal = Dir.filePath("Zudedavo.cds-journal");
    QElapsedTimer T;
    T.start();
    bool Caught = false;
    const pid_t Pid = pid_t(Second.processId());
    while (!Caught && T.elapsed() < 60000 && Second.state() == QProcess::Running) {
        // frozen first, so the journal looked at is the one the kill meets (a loaded machine
        // could otherwise let the poll commit between the look and the kill)
        kill(Pid, SIGSTOP);
        if (QFileInfo::exists(Journal) && QFileInfo(Journal).size() > 0) {
            kill(Pid, SIGKILL);
            Caught = true;
        } else {
            kill(Pid, SIGCONT);
            QThread::usleep(200);
        }
    }
    Second.waitForFinished(5000);
    ASSERT_TRUE(Caught) << "the poll was not caught while writing: " << Log().toStdString();

    const QList<qint64> Ids = SentIds(Dir.filePath("Zudedavo.cds"));
    ASSERT_EQ(Ids.size(), 1000) << "the store holds the last whole poll, not part of the killed one";
    EXPECT_EQ(Ids.first(), 1);
    EXPECT_EQ(Ids.last(), 1000);

    // the next run opens the store and completes the poll
    Launch(First);
    EXPECT_EQ(WaitForRecorded(250000, 60000), 250000) << Log().toStdString();
}

// A kill -9 in the middle of a mailing: each request is mailed at least once, and a second time
// only the one whose message had gone out when the kill came before its mark.
TEST_F(ProgramTest, KillDuringAMailingLosesNoMail)
{
    kxmail_test::SmtpTestServer Smtp;
    QString Why;
    ASSERT_TRUE(Smtp.start(kxmail_test::SmtpTestServer::Mode::Plain, "", "", &Why)) << Why.toStdString();
    ASSERT_TRUE(QFile::link(qEnvironmentVariable("KX_BIN_DIR") + "/KXmail.dll", Dir.filePath("KXmail.dll")));
    {
        Db D(DbFile);
        D.Smtp("127.0.0.1", Smtp.port(), "avisos@example.com", "", 0, 0);
    }
    const QJsonObject Record{{"Cfg_Min_Open", 1}, {"Cfg_Min_Reload", 10}, {"Send_Popup", false},
                             {"Send_Email", true}, {"Send_Email_To", "jefe@example.com"}, {"Filter_Active", false}};
    WriteFile(Dir.filePath("Zudedavo.grt"),
              QJsonDocument(QJsonObject{{"Format", "Zudedavo.grt"}, {"Version", 1}, {"Record", Record}}).toJson());
    AddRequests(1, 40);
    Launch(First);
    ASSERT_GE(Smtp.waitForMessages(5, 30000).size(), 5) << Log().toStdString();
    kill(pid_t(First.processId()), SIGKILL);
    First.waitForFinished(5000);
    // A message whose data went out before the kill may still be landing at the server: count
    // once the server's mail folder stands still.
    qsizetype AtKill = Smtp.messages().size();
    QElapsedTimer Still;
    Still.start();
    while (Still.elapsed() < 1000) {
        QThread::msleep(50);
        if (const qsizetype Now = Smtp.messages().size(); Now != AtKill) {
            AtKill = Now;
            Still.restart();
        }
    }
    ASSERT_LT(AtKill, 40) << "the kill came after the mailing";

    Launch(Second);
    Smtp.waitForMessages(40, 60000);
    QThread::msleep(500);  // nothing more comes
    QMap<QString, int> Count;
    for (const auto& M : Smtp.messages())
        ++Count[M.subject()];
    for (int Id = 1; Id <= 40; ++Id)
        EXPECT_GE(Count.value(QStringLiteral("Solicitud KX %1: x").arg(Id)), 1) << Id << Log().toStdString();
    int Twice = 0;
    for (auto It = Count.cbegin(); It != Count.cend(); ++It) {
        EXPECT_LE(It.value(), 2) << It.key().toStdString();
        if (It.value() == 2) {
            ++Twice;
            EXPECT_EQ(It.key(), Smtp.messages().value(int(AtKill) - 1).subject()) << "only the last one before the kill";
        }
    }
    EXPECT_LE(Twice, 1);
    EXPECT_EQ(Smtp.messages().size(), 40 + Twice);
}

}  // namespace
