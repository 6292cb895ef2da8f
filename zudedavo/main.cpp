// Zudedavo: lives behind its tray icon; polls the request database and tells of new requests.
#include "ProgramTitle.h"
#include "SingleInstance.h"
#include "WidgetTaskDialogPresenter.h"
#include "modDataZudedavo.h"
#include "modPublic.h"
#include "modPublicDialogs.h"
#include "modPublicIdioma.h"
#include "modZudedavo.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // one Zudedavo per user: a second start ends at once
    kx::SingleInstance Instance(QStringLiteral("Zudedavo_Mutex"), QStringLiteral("Zudedavo_Message"));
    if (!Instance.Acquire())
        return 0;

    QApplication App(argc, argv);
    App.setQuitOnLastWindowClosed(false);
    Instance.Listen();
    InstallWidgetTaskDialogPresenter();

    QString Language;
    SetupLanguage(QCoreApplication::applicationFilePath(), true, Language);
    // without a language file the rows of the source language are selected
    ParamZudedavo.IdIdiomaSetup = Language.isEmpty() ? QStringLiteral("ES") : Language;
    SetProgramTitle(ZudedavoTitle());

    InitParams();
    QString Msg;
    if (!CheckAccessMode(Msg)) {
        ShowTaskDialog(&App, ZudedavoTitle(), ZudedavoTitle(), Msg, 0, cbOK);
        return 0;
    }

    int Result = 0;
    GuardedCall([&] {
        DataZudedavo = new TDataZudedavo(&App);
        TfrmZudedavo Window;
        if (Window.FormCreate())
            Result = App.exec();
    });
    delete DataZudedavo;
    return Result;
}
