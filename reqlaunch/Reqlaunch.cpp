// Reqlaunch: starts the main product in its request-processing mode and ends. Reads no
// argument and no setting but the mode argument.
#include "Main.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <vector>

int main(int argc, char** argv)
{
    // Reqlaunch shows nothing: an error that escapes the start ends it with a line on stderr.
    try {
        // Its form is never shown, so it needs no display: it runs on Qt's offscreen platform,
        // named on its own command line so that the main product's environment stays as it was.
        std::vector<char*> Args(argv, argv + argc);
        char Platform[] = "-platform";
        char Offscreen[] = "offscreen";
        Args.insert(Args.begin() + 1, {Platform, Offscreen});
        Args.push_back(nullptr);
        int Count = int(Args.size()) - 1;
        QApplication App(Count, Args.data());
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
