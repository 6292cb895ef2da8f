// The program itself, run as a real process on a data folder of the test's own.
#include "InicializaAplicacion.h"
#include "QtGTestPrinters.h"
#include "RequsersTesting.h"
#include "SingleInstance.h"
#include "RegistryValues.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

using namespace requsers_test;

namespace {

const QString Configuration = RegistryKeyKX9 + "Configuration";

QString Program()
{
    return qEnvironmentVariable("KX_BIN_DIR") + "/Requsers";
}

struct TRun {
    int code = -1;
    QByteArray err;
};

TRun RunRequsersProcess(const QStringList& Args, const QProcessEnvironment& Env = QProcessEnvironment::systemEnvironment(),
         int TimeoutMs = 20000)
{
    QProcess p;
    p.setProcessEnvironment(Env);
    p.start(Program(), Args);
    TRun r;
    if (!p.waitForFinished(TimeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.err = p.readAllStandardError();
    return r;
}

class RequsersProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteRegistryValue(Configuration, "PathRedApplication", folder.Path());
    }
    void TearDown() override { DeleteRegistryValue(Configuration, "PathRedApplication"); }
    TDataFolder folder;
};

TEST_F(RequsersProgramTest, WithoutADisplayItEndsWithAMessage)
{
    for (const char* display : {"", ":97"}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        if (*display) {
            env.insert("DISPLAY", display);
            env.insert("QT_QPA_PLATFORM", "xcb");
        } else {
            env.remove("DISPLAY");
        }
        const TRun r = RunRequsersProcess({}, env);
        EXPECT_EQ(r.code, 1) << display;
        EXPECT_TRUE(r.err.contains("no display")) << r.err.toStdString();
    }
}

TEST_F(RequsersProgramTest, AccessWordWithoutAUserIdEndsAfterTheAccessCheck)
{
    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    folder.UseDirectAccess();
    for (const QStringList& args : {QStringList{DefaultAccessWord}, QStringList{DefaultAccessWord, "abc"}}) {
        const TRun r = RunRequsersProcess(args);
        EXPECT_EQ(r.code, 0) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.contains("Requsers:")) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder.Path() + "/error.log"));
}

TEST_F(RequsersProgramTest, SecondStartWhileTheFirstIsAtItsConnectionDialogEndsSilently)
{
    // No Requests.cfg: the first start stops at its connection dialog.
    QProcess first;
    first.start(Program(), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    const QString socket = kx::SingleInstance(RequsersMutexName, RequsersMessageName).ServerName();
    const QDeadlineTimer deadline(20000);
    // It listens before its start reads the configuration, which writes the empty keys.
    while ((!QFile::exists(socket) || !folder.ConfigText().contains("Path=")) && !deadline.hasExpired()
           && first.state() == QProcess::Running) {
        QThread::msleep(20);
    }
    ASSERT_TRUE(QFile::exists(socket)) << first.readAllStandardError().toStdString();
    ASSERT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(folder.ConfigText(), "[DATABASE]\nMode=\nPath=\n");  // what the start wrote

    const TRun second = RunRequsersProcess({});
    EXPECT_EQ(second.code, 0);
    EXPECT_TRUE(second.err.isEmpty()) << second.err.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(10000));
}

}  // namespace
