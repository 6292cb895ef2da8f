// Reqlaunch: starts the main product in its request-processing mode and ends. Reads no
// argument and no setting but the mode argument.
#include "Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reqlaunch"));
    QApplication::setApplicationDisplayName(QStringLiteral("Reqlaunch"));
    TForm5 Form;
    Form5 = &Form;
    const int Result = App.exec();
    Form5 = nullptr;
    return Result;
}
