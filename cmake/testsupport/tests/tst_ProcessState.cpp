// The waits on another program's state: they hold until the state is there, and only then.
#include "ProcessState.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

TEST(WaitUntilIdle, HoldsForAProgramAtRestOnlyAndEndsForOneGone)
{
    QProcess Resting;
    Resting.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(Resting.waitForStarted());
    EXPECT_TRUE(kxtest::WaitUntilIdle(Resting.processId(), 10000));

    QProcess Busy;
    Busy.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    ASSERT_TRUE(Busy.waitForStarted());
    EXPECT_FALSE(kxtest::WaitUntilIdle(Busy.processId(), 500));

    const qint64 Gone = Resting.processId();
    Resting.kill();
    ASSERT_TRUE(Resting.waitForFinished());
    EXPECT_FALSE(kxtest::WaitUntilIdle(Gone, 10000));
    Busy.kill();
    Busy.waitForFinished();
}

TEST(WaitUntilReadAll, HoldsOnceTheListenerHasReadWhatItWasSent)
{
    QTcpServer Listener;
    ASSERT_TRUE(Listener.listen(QHostAddress::LocalHost));
    const int Port = Listener.serverPort();
    EXPECT_TRUE(kxtest::WaitUntilReadAll(Port, 1000));  // nobody sent anything

    QTcpSocket Client;
    Client.connectToHost(QHostAddress::LocalHost, quint16(Port));
    ASSERT_TRUE(Client.waitForConnected(5000));
    Client.write("not read yet");
    ASSERT_TRUE(Client.waitForBytesWritten(5000));
    EXPECT_FALSE(kxtest::WaitUntilReadAll(Port, 300));  // not even accepted

    ASSERT_TRUE(Listener.waitForNewConnection(5000));
    QTcpSocket* Accepted = Listener.nextPendingConnection();
    ASSERT_NE(Accepted, nullptr);
    EXPECT_FALSE(kxtest::WaitUntilReadAll(Port, 300));  // accepted, still unread
    QByteArray Got;
    while (Got.size() < 12 && Accepted->waitForReadyRead(5000))
        Got += Accepted->readAll();
    EXPECT_EQ(Got, "not read yet");
    EXPECT_TRUE(kxtest::WaitUntilReadAll(Port, 5000));
}

}  // namespace
