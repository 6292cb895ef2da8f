// Under a real tray host: the icon docks, real clicks open its menu, and the menu's settings and
// close items go through the close guard.
#include "ReqmobileFixture.h"

#include "DesktopTesting.h"
#include "modKXCloud_Main.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

namespace {

using reqmobile_test::CloudFixture;

class TrayTest : public CloudFixture {
protected:
    // Opens the menu with a real click on the icon and clicks the item of `Action`.
    static void ClickMenuItem(TfrmKXCloud& W, QAction* Action, int Button)
    {
        ASSERT_NO_FATAL_FAILURE(OpenMenu(W, Button));
        const QPoint Item = W.popTrayIcon->mapToGlobal(W.popTrayIcon->actionGeometry(Action).center());
        ASSERT_TRUE(kxtest::ClickAt(Item, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!W.popTrayIcon->isVisible(), Patience);
    }
    // A real click on the icon, until the menu is on the X server's screen and takes clicks.
    static void OpenMenu(TfrmKXCloud& W, int Button)
    {
        ASSERT_TRUE(kxtest::ClickAt(W.VrTrayIcon1->geometry().center(), Button));
        QTRY_VERIFY_WITH_TIMEOUT(W.popTrayIcon->isVisible(), Patience);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(W.popTrayIcon, Patience));
        kxtest::Settle(100);
    }
    static constexpr int Patience = 15000;  // a loaded machine's X server can be slow
};

TEST_F(TrayTest, MenuFromRealClicksAndTheCloseGuard)
{
    ASSERT_TRUE(kxtest::HasTrayHost());
    TfrmKXCloud W(Config());
    ASSERT_TRUE(W.FormCreate());
    EXPECT_TRUE(W.TieneBandeja());
    EXPECT_FALSE(W.barAcciones->isVisible());
    ASSERT_TRUE(kxtest::WaitUntilDocked(*W.VrTrayIcon1, Patience));
    EXPECT_TRUE(W.VrTrayIcon1->toolTip().startsWith("KX - Descarga solicitudes de la nube"));
    QMetaObject::invokeMethod(W.tmrIntro, "timeout");
    EXPECT_FALSE(W.isVisible());  // behind its icon

    // the right button opens the menu; so does the left one
    ASSERT_NO_FATAL_FAILURE(OpenMenu(W, 3));
    EXPECT_FALSE(kxtest::SaveScreenshot(kxtest::GrabScreen(), "reqmobile_tray_menu").isEmpty());
    QTest::keyClick(W.popTrayIcon, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!W.popTrayIcon->isVisible(), Patience);

    ClickMenuItem(W, W.act_Configuracion, 1);
    QTRY_VERIFY_WITH_TIMEOUT(W.isVisible(), Patience);
    EXPECT_FALSE(W.tmrDescarga->isActive());
    ClickMenuItem(W, W.act_Cerrar, 1);
    QTRY_COMPARE_WITH_TIMEOUT(Presenter.Count(), 1, Patience);
    EXPECT_EQ(Presenter.Last().Content.left(60), "En este momento se están descargando solicitudes de la nube.");
    EXPECT_TRUE(W.isVisible());

    W.btnCancelar->click();
    EXPECT_FALSE(W.isVisible());
    ClickMenuItem(W, W.act_Cerrar, 3);
    QTRY_VERIFY_WITH_TIMEOUT(!W.VrTrayIcon1->isVisible(), Patience);
    EXPECT_EQ(Presenter.Count(), 1);
}

}  // namespace
