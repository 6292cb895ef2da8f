// A writer process for the concurrency test: profile_writer FILE SECTION PREFIX COUNT writes
// COUNT keys PREFIX0.. into SECTION, one write each.
#include "ProfileFile.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    kx::ProfileFile file(QString::fromLocal8Bit(argv[1]));
    const QString section = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = std::atoi(argv[4]);
    try {
        for (int i = 0; i < count; ++i)
            file.writeString(section, prefix + QString::number(i), QString::number(i));
    } catch (const kx::FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
