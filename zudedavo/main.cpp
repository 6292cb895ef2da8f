// Zudedavo: lives behind its tray icon; polls the request database and tells of new requests.
#include "DisplayCheck.h"
#include "SingleInstance.h"
#include "WidgetTaskDialogPresenter.h"
#include "ZudedavoStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    kx::TDisplayCheck Display("Zudedavo");
    if (!Display.Configured())
        return 1;
    // one Zudedavo per user: a second start ends at once
    kx::SingleInstance Instance(QStringLiteral("Zudedavo_Mutex"), QStringLiteral("Zudedavo_Message"));
    if (!Instance.Acquire())
        return 0;

    QApplication App(argc, argv);
    Display.Release();
    App.setQuitOnLastWindowClosed(false);
    Instance.Listen();
    InstallWidgetTaskDialogPresenter();
    return RunZudedavo(App);
}
