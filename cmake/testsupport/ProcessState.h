// The state of a program that a test started, read from /proc: for a test that must wait until
// the program has dealt with what it was sent, rather than sleep for a while and hope.
#pragma once

#include <QElapsedTimer>
#include <QThread>
#include <QtGlobal>

namespace kxtest {

// Waits at most TimeoutMs until the process Pid is idle: every thread of it asleep, twice in a
// row, with no CPU time spent in between. False when the time ran out or the process is gone.
bool WaitUntilIdle(qint64 Pid, int TimeoutMs = 30000);

// Waits at most TimeoutMs until the program listening on 127.0.0.1:Port has read every byte its
// TCP clients sent it: no connection to the port has bytes left on the client's sending side or
// on the program's receiving side (connections not yet accepted count too).
bool WaitUntilReadAll(int Port, int TimeoutMs = 30000);

// Asks Done every StepMs until it holds; False when TimeoutMs ran out first.
template <class F>
bool WaitFor(F&& Done, int TimeoutMs, int StepMs = 20)
{
    QElapsedTimer Clock;
    Clock.start();
    while (!Done()) {
        if (Clock.elapsed() > TimeoutMs)
            return false;
        QThread::msleep(StepMs);
    }
    return true;
}

}  // namespace kxtest
