// Reqmobile: downloads the requests that mobile users report into the account's cloud table,
// behind a tray icon. Reads no arguments.
#include "DisplayCheck.h"
#include "WidgetTaskDialogPresenter.h"
#include "ProgramTitle.h"
#include "modKXCloud_Config.h"
#include "modKXCloud_Main.h"
#include "modKXCloud_Public.h"
#include "modPublicDialogs.h"
#include "modPublicIdioma.h"

#include <QApplication>

int main(int argc, char** argv)
{
    kx::TDisplayCheck Display("Reqmobile");
    if (!Display.Configured())
        return 1;
    QApplication App(argc, argv);
    Display.Release();
    QApplication::setQuitOnLastWindowClosed(false);  // the tray icon keeps it running
    InstallWidgetTaskDialogPresenter();
    int Result = 1;
    GuardedCall([&] {
        SetupLanguage(QCoreApplication::applicationFilePath(), true, ParamMovil.IdIdiomaSetup);
        const QString Title = QCoreApplication::translate("Reqmobile", "KXcloud");
        QApplication::setApplicationName(QStringLiteral("Reqmobile"));
        SetProgramTitle(Title);
        MensajeInicio.clear();
        InicializaParametros();
        TConfigNube Config;
        if (!ModoConexionValido(MensajeInicio) || !LeeConfiguracionNube(Config, MensajeInicio)) {
            ShowTaskDialog(&App, Title, Title, MensajeInicio, 0, cbOK);
            return;
        }
        TfrmKXCloud Form(Config);
        if (!Form.FormCreate())
            return;
        Result = QApplication::exec();
    });
    MensajeInicio.clear();
    return Result;
}
