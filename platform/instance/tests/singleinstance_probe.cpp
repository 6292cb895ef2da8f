// probe MUTEX MESSAGE [hold]: exit 3 when another instance holds the lock (after telling it),
// 0 when this process got it; with "hold" it prints "locked" and keeps the lock until killed.
#include "SingleInstance.h"

#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        return 2;
    }
    kx::SingleInstance instance(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!instance.Acquire()) {
        return 3;
    }
    if (argc > 3 && qstrcmp(argv[3], "hold") == 0) {
        std::puts("locked");
        std::fflush(stdout);
        QThread::sleep(60);
    }
    return 0;
}
