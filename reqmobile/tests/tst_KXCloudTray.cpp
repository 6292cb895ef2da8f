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
        ASSERT_TRUE(kxtest::ClickAt(W.VrTrayIcon1->geometry().center(), Button));
        QTRY_VERIFY(W.popTrayIcon->isVisible());
        kxtest::Settle(100);
        const QPoint Item = W.popTrayIcon->mapToGlobal(W.popTrayIcon->actionGeometry(Action).center());
        ASSERT_TRUE(kxtest::ClickAt(Item, 1));
        QTRY_VERIFY(!W.popTrayIcon->isVisible());
    }
};

TEST_F(TrayTest, MenuFromRealClicksAndTheCloseGuard)
{
    ASSERT_TRUE(kxtest::HasTrayHost());
    TfrmKXCloud W(Config());
    ASSERT_TRUE(W.FormCreate());
    EXPECT_TRUE(W.TieneBandeja());
    EXPECT_FALSE(W.barAcciones->isVisible());
    ASSERT_TRUE(kxtest::WaitUntilDocked(*W.VrTrayIcon1));
    EXPECT_TRUE(W.VrTrayIcon1->toolTip().startsWith("KX - Descarga solicitudes de la nube"));
    QMetaObject::invokeMethod(W.tmrIntro, "timeout");
    EXPECT_FALSE(W.isVisible());  // behind its icon

    // the right button opens the menu; so does the left one
    ASSERT_TRUE(kxtest::ClickAt(W.VrTrayIcon1->geometry().center(), 3));
    QTRY_VERIFY(W.popTrayIcon->isVisible());
    kxtest::Settle(100);
    EXPECT_FALSE(kxtest::SaveScreenshot(kxtest::GrabScreen(), "reqmobile_tray_menu").isEmpty());
    QTest::keyClick(W.popTrayIcon, Qt::Key_Escape);
    QTRY_VERIFY(!W.popTrayIcon->isVisible());

    ClickMenuItem(W, W.act_Configuracion, 1);
    QTRY_VERIFY(W.isVisible());
    EXPECT_FALSE(W.tmrDescarga->isActive());
    ClickMenuItem(W, W.act_Cerrar, 1);
    QTRY_COMPARE(Presenter.Count(), 1);
    EXPECT_EQ(Presenter.Last().Content.left(60), "En este momento se están descargando solicitudes de la nube.");
    EXPECT_TRUE(W.isVisible());

    W.btnCancelar->click();
    EXPECT_FALSE(W.isVisible());
    ClickMenuItem(W, W.act_Cerrar, 3);
    QTRY_VERIFY(!W.VrTrayIcon1->isVisible());
    EXPECT_EQ(Presenter.Count(), 1);
}

}  // namespace
