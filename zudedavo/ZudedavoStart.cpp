#include "ZudedavoStart.h"

#include "ProgramTitle.h"
#include "modDataZudedavo.h"
#include "modPublic.h"
#include "modPublicDialogs.h"
#include "modPublicIdioma.h"
#include "modZudedavo.h"

#include <QApplication>

int RunZudedavo(QApplication& App)
{
    int Result = 1;  // until the start went through
    TDataZudedavo* Data = nullptr;
    GuardedCall([&] {
        QString Language;
        SetupLanguage(QCoreApplication::applicationFilePath(), true, Language);
        // without a language file the rows of the source language are selected
        ParamZudedavo.IdIdiomaSetup = Language.isEmpty() ? QStringLiteral("ES") : Language;
        SetProgramTitle(ZudedavoTitle());

        InitParams();
        QString Msg;
        if (!CheckAccessMode(Msg)) {
            ShowTaskDialog(&App, ZudedavoTitle(), ZudedavoTitle(), Msg, 0, cbOK);
            Result = 0;
            return;
        }
        DataZudedavo = Data = new TDataZudedavo(&App);
        TfrmZudedavo Window;
        Result = Window.FormCreate() ? App.exec() : 0;
    });
    delete Data;
    return Result;
}
