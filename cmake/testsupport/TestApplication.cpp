#include "TestApplication.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kxtest {

QApplication& EnsureApplication(const char* Name)
{
    if (QCoreApplication* Running = QCoreApplication::instance()) {
        auto* App = qobject_cast<QApplication*>(Running);
        if (!App) {
            std::fprintf(stderr, "EnsureApplication: a QCoreApplication without widgets runs already\n");
            std::abort();
        }
        return *App;
    }
    // The arguments must live as long as the application.
    static std::string Program;
    static char* Argv[2] = {nullptr, nullptr};
    static int Argc = 1;
    Program = Name;
    Argv[0] = Program.data();
    Argc = 1;
    return *new QApplication(Argc, Argv);
}

void ApplicationEnvironment::SetUp() { EnsureApplication(Name_); }

void ApplicationEnvironment::TearDown() { delete QCoreApplication::instance(); }

}  // namespace kxtest
