// kx_desktop_run itself: the test's exit status comes back, and nothing it started outlives it,
// also when it is killed as CTest kills a test at its time-out.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <csignal>

namespace {

QString Runner()
{
    return QStringLiteral(KX_DESKTOP_RUN_PATH);
}

// The processes whose parent is `Parent`.
QList<qint64> ChildrenOf(qint64 Parent)
{
    QList<qint64> Found;
    for (const QString& Name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile Stat("/proc/" + Name + "/stat");
        if (!Stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray Text = Stat.readAll();
        // pid (comm) state ppid ...: the name may hold blanks, so read after the last ')'.
        const QList<QByteArray> Fields = Text.mid(Text.lastIndexOf(')') + 2).split(' ');
        if (Fields.size() > 1 && Fields[1].toLongLong() == Parent)
            Found.append(Name.toLongLong());
    }
    return Found;
}

bool Gone(qint64 Pid)
{
    QFile Stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!Stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray Text = Stat.readAll();
    return Text.mid(Text.lastIndexOf(')') + 2, 1) == "Z";  // a zombie no longer runs
}

TEST(DesktopRun, GivesTheTestADisplayAndReturnsItsExitStatus)
{
    QProcess P;
    P.start(Runner(), {"sh", "-c", "echo \"$DISPLAY $QT_QPA_PLATFORM\"; exit 3"});
    ASSERT_TRUE(P.waitForFinished(60000));
    EXPECT_EQ(P.exitCode(), 3);
    const QString Out = QString::fromLocal8Bit(P.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(Out.startsWith(':')) << Out.toStdString();
    EXPECT_TRUE(Out.endsWith(" xcb")) << Out.toStdString();

    P.start(Runner(), {"sh", "-c", "kill -TERM $$"});
    ASSERT_TRUE(P.waitForFinished(60000));
    EXPECT_EQ(P.exitCode(), 128 + SIGTERM);
}

TEST(DesktopRun, KilledItTakesTheServerTheTrayHostAndTheTestWithIt)
{
    QProcess P;
    P.start(Runner(), {"sleep", "120"});
    ASSERT_TRUE(P.waitForStarted());
    // Xvfb, trayer and the test: three children once the test runs.
    QList<qint64> Children;
    QDeadlineTimer Started(30000);
    while (Children.size() < 3 && !Started.hasExpired()) {
        QThread::msleep(20);
        Children = ChildrenOf(P.processId());
    }
    ASSERT_EQ(Children.size(), 3);

    P.kill();  // SIGKILL: no chance to clean up itself
    ASSERT_TRUE(P.waitForFinished(10000));
    QDeadlineTimer Deadline(15000);
    bool AllGone = false;
    while (!AllGone && !Deadline.hasExpired()) {
        AllGone = std::all_of(Children.begin(), Children.end(), Gone);
        QThread::msleep(20);
    }
    EXPECT_TRUE(AllGone);
}

}  // namespace
