// probe MUTEX MESSAGE [hold]: exit 3 when another instance holds the lock (after telling it),
// 0 when this process got it; with "hold" it prints "locked" and keeps the lock until killed.
// It waits long for the first's answer: on a loaded machine the first may be slow to take the
// message, and the tests count the messages that arrived.
#include "SingleInstance.h"

#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        return 2;
    }
    kx::SingleInstance instance(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!instance.Acquire(30000)) {
        return 3;
    }
    if (argc > 3 && qstrcmp(argv[3], "hold") == 0) {
        std::puts("locked");
        std::fflush(stdout);
        QThread::sleep(60);
    }
    return 0;
}
