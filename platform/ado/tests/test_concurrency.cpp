// Several processes on one file: no lost or doubled ids; a killed writer leaves nothing behind.
#include "AdoTestSupport.h"

#include <QProcess>

#include <memory>
#include <vector>

using adotest::DbTest;

class ConcurrencyTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cn.execute("CREATE TABLE Request (Id_Request int NOT NULL, Id_User int, Note memo, PRIMARY KEY (Id_Request))");
    }
    static QString helper() { return QStringLiteral(KXADO_STRESS_HELPER); }
};

TEST_F(ConcurrencyTest, WritersTakingLargestPlusOneNeverClash)
{
    constexpr int kWriters = 4;
    constexpr int kRows = 250;
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int w = 0; w < kWriters; ++w) {
        auto p = std::make_unique<QProcess>();
        p->start(helper(), {"insert", file, QString::number(kRows), QString::number(w)});
        ASSERT_TRUE(p->waitForStarted());
        procs.push_back(std::move(p));
    }
    for (auto& p : procs) {
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM Request").toInt(), kWriters * kRows);
    EXPECT_EQ(scalar("SELECT count(DISTINCT Id_Request) FROM Request").toInt(), kWriters * kRows);
    EXPECT_EQ(scalar("SELECT max(Id_Request) FROM Request").toInt(), kWriters * kRows);
    EXPECT_EQ(scalar("SELECT count(DISTINCT Id_User) FROM Request").toInt(), kWriters);
}

TEST_F(ConcurrencyTest, WriterKilledInsideATransactionIsUndone)
{
    for (int i = 1; i <= 10; ++i)
        cn.execute("INSERT INTO Request (Id_Request, Id_User) VALUES (:i, 1)", {i});
    cn.close();

    QProcess p;
    p.start(helper(), {"hang", file});
    ASSERT_TRUE(p.waitForStarted());
    ASSERT_TRUE(p.waitForReadyRead(30000)) << p.readAllStandardError().toStdString();
    ASSERT_EQ(p.readAllStandardOutput().trimmed(), QByteArray("ready"));
    const qint64 sizeBefore = QFile(file).size();
    p.kill();  // SIGKILL: no chance to clean up
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);

    cn.open();
    EXPECT_EQ(scalar("SELECT count(*) FROM Request").toInt(), 10);
    EXPECT_EQ(scalar("SELECT max(Id_Request) FROM Request").toInt(), 10);
    EXPECT_EQ(scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_GT(sizeBefore, 100 * 1024);  // the uncommitted rows had reached the file
    cn.execute("INSERT INTO Request (Id_Request, Id_User) VALUES (11, 1)");
    EXPECT_EQ(scalar("SELECT count(*) FROM Request").toInt(), 11);
}
