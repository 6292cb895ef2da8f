#include "DisplayCheck.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <unistd.h>

namespace kx {
namespace {

const char* ProgramName = "";

// Qt reports a display it cannot open through a fatal message, which aborts.
void StartMessageHandler(QtMsgType Type, const QMessageLogContext&, const QString& Message)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName, qPrintable(Message));
    if (Type == QtFatalMsg) {
        std::fprintf(stderr, "%s: no display can be opened; the program ends.\n", ProgramName);
        std::fflush(stderr);
        ::_exit(1);
    }
}

}  // namespace

TDisplayCheck::TDisplayCheck(const char* Program)
{
    ProgramName = Program;
    Previous_ = qInstallMessageHandler(StartMessageHandler);
    Installed_ = true;
}

TDisplayCheck::~TDisplayCheck() { Release(); }

void TDisplayCheck::Release()
{
    if (Installed_)
        qInstallMessageHandler(Previous_);
    Installed_ = false;
}

bool TDisplayCheck::Configured() const
{
    const QByteArray Platform = qgetenv("QT_QPA_PLATFORM");
    if (!Platform.isEmpty() && !Platform.startsWith("xcb") && !Platform.startsWith("wayland"))
        return true;  // offscreen, minimal, vnc, ...: no display server needed
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr, "%s: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); the program ends.\n",
                 ProgramName);
    return false;
}

}  // namespace kx
