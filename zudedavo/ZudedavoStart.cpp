#include "ZudedavoStart.h"

#include "ProgramTitle.h"
#include "modDataZudedavo.h"
#include "modPublic.h"
#include "modPublicDialogs.h"
#include "modPublicIdioma.h"
#include "modZudedavo.h"

#include <QApplication>

#include <memory>

int RunZudedavo(QApplication& App)
{
    int Result = 1;  // until the start went through
    std::unique_ptr<TDataZudedavo> Data;  // outlives the window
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
        Data = std::make_unique<TDataZudedavo>(&App);
        DataZudedavo = Data.get();
        TfrmZudedavo Window;
        Result = Window.FormCreate() ? App.exec() : 0;
    });
    return Result;
}
