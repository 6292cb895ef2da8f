// Reqlaunch: starts the main product in its request-processing mode and ends. Reads no
// argument and no setting but the mode argument.
#include "Main.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Reqlaunch shows nothing: an error that escapes the start ends it with a line on stderr.
    try {
        QApplication App(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Reqlaunch"));
        QApplication::setApplicationDisplayName(QStringLiteral("Reqlaunch"));
        TForm5 Form;
        Form5 = &Form;
        const int Result = App.exec();
        Form5 = nullptr;
        return Result;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "Reqlaunch: %s\n", E.what());
    } catch (...) {
        std::fprintf(stderr, "Reqlaunch: unexpected error\n");
    }
    Form5 = nullptr;
    return 1;
}
