// The real Reqlaunch program against the stand-in main product.
#include "KX9Starts.h"
#include "MainProductStart.h"
#include "NoDisplay.h"
#include "QtGTestPrinters.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace {

using kx9_test::TKX9Start;

// The processes that run with `Entry` in their environment.
QList<qint64> ProcessesWithEnvironment(const QByteArray& Entry)
{
    QList<qint64> Found;
    for (const QString& Name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool IsPid = false;
        const qint64 Pid = Name.toLongLong(&IsPid);
        QFile Environ("/proc/" + Name + "/environ");
        if (IsPid && Environ.open(QIODevice::ReadOnly) && Environ.readAll().split('\0').contains(Entry))
            Found.append(Pid);
    }
    return Found;
}

class ReqlaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Temp.isValid());
        QFile::remove(reg::registryFile(reg::Root::CurrentUser));
        QFile::remove(reg::registryFile(reg::Root::LocalMachine));
        Record = Temp.filePath("starts.jsonl");
        Bin = Temp.filePath("bin");
        Here = Temp.filePath("here");
        QDir().mkpath(Bin);
        QDir().mkpath(Here);
        ASSERT_TRUE(QFile::copy(kx9_test::StandInPath(), Bin + "/KX9.exe"));
        Here = QFileInfo(Here).canonicalFilePath();
    }
    void TearDown() override
    {
        for (const TKX9Start& S : kx9_test::ReadStarts(Record))
            kx9_test::EndStart(S);  // stand-ins told to stay; this test's own
    }

    // Starts Reqlaunch in `Here` with the stand-in on PATH (unless told otherwise).
    void Start(QProcess& P, const QStringList& Args = {}, int HoldMs = 0, bool OnPath = true)
    {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("KX9_RECORD", Record);
        if (HoldMs > 0)
            Env.insert("KX9_HOLD_MS", QString::number(HoldMs));
        Env.insert("PATH", (OnPath ? Bin + ":" : QString()) + "/usr/bin:/bin");
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        P.setProcessEnvironment(Env);
        P.setWorkingDirectory(Here);
        P.setProgram(qEnvironmentVariable("KX_BIN_DIR") + "/Reqlaunch");
        P.setArguments(Args);
        P.start();
        ASSERT_TRUE(P.waitForStarted());
    }
    static void ExpectEndedCleanly(QProcess& P)
    {
        ASSERT_TRUE(P.waitForFinished(20000));
        EXPECT_EQ(P.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(P.exitCode(), 0);
    }

    QTemporaryDir Temp;
    QString Record, Bin, Here;
};

TEST_F(ReqlaunchTest, StartsTheMainProductWithTheModeArgumentAloneAndEnds)
{
    reg::RegistryKey Key;
    ASSERT_TRUE(Key.open(reg::Root::CurrentUser, kx::RequestModeKey, true));
    ASSERT_TRUE(Key.writeString(kx::RequestModeValueName, "MoDoDePrUeBaXyZw"));

    QProcess P;
    Start(P, {"uno", "--dos", "vEnTaNaQuIrOpAlo"});  // its own arguments are ignored
    ExpectEndedCleanly(P);
    const QList<TKX9Start> Starts = kx9_test::WaitForStarts(Record, 1);
    ASSERT_EQ(Starts.size(), 1);
    EXPECT_EQ(Starts[0].Args, QStringList{"MoDoDePrUeBaXyZw"});
    EXPECT_EQ(Starts[0].Cwd, Here);  // no working folder of its own: Reqlaunch's
    EXPECT_EQ(QFileInfo(Starts[0].Program).canonicalFilePath(), QFileInfo(Bin + "/KX9.exe").canonicalFilePath());  // found on PATH
}

TEST_F(ReqlaunchTest, EndsWhileTheMainProductRunsOn)
{
    QProcess P;
    Start(P, {}, 20000);
    ExpectEndedCleanly(P);  // long before the stand-in ends
    const QList<TKX9Start> Starts = kx9_test::WaitForStarts(Record, 1);
    ASSERT_EQ(Starts.size(), 1);
    EXPECT_EQ(kill(pid_t(Starts[0].Pid), 0), 0);
    EXPECT_EQ(Starts[0].Args, QStringList{"vEnTaNaQuIrOpAlo"});
    // Of what this start set going, only the main product runs on.
    EXPECT_EQ(ProcessesWithEnvironment("KX9_RECORD=" + Record.toLocal8Bit()), QList<qint64>{Starts[0].Pid});
}

TEST_F(ReqlaunchTest, ShowingNothingItNeedsNoDisplay)
{
    for (const char* Display : kxtest::NoDisplays) {
        QProcessEnvironment Env = kxtest::WithoutDisplay(QProcessEnvironment::systemEnvironment(), Display);
        Env.insert("KX9_RECORD", Record);
        Env.insert("PATH", Bin + ":/usr/bin:/bin");
        QFile::remove(Record);
        QProcess P;
        P.setProcessEnvironment(Env);
        P.setWorkingDirectory(Here);
        P.start(qEnvironmentVariable("KX_BIN_DIR") + "/Reqlaunch", {});
        ExpectEndedCleanly(P);
        const QList<TKX9Start> Starts = kx9_test::WaitForStarts(Record, 1);
        ASSERT_EQ(Starts.size(), 1) << Display;
        EXPECT_EQ(Starts[0].Args, QStringList{"vEnTaNaQuIrOpAlo"});
    }
}

TEST_F(ReqlaunchTest, TwoQuickStartsMakeTwoStarts)
{
    QProcess A, B;
    Start(A);
    Start(B);
    ExpectEndedCleanly(A);
    ExpectEndedCleanly(B);
    const QList<TKX9Start> Starts = kx9_test::WaitForStarts(Record, 2);
    ASSERT_EQ(Starts.size(), 2);
    EXPECT_NE(Starts[0].Pid, Starts[1].Pid);
}

TEST_F(ReqlaunchTest, WithoutAMainProductItEndsSilently)
{
    QProcess P;
    P.setProcessChannelMode(QProcess::SeparateChannels);
    Start(P, {}, 0, false);
    ExpectEndedCleanly(P);
    EXPECT_TRUE(P.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(kx9_test::WaitForStarts(Record, 1, 300).isEmpty());
}

}  // namespace
