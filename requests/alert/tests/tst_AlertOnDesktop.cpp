// The alert window on a real X server: where it lands, that it leaves the focus where it was,
// and that its buttons answer real clicks.
#include "DesktopTesting.h"
#include "TAdvAlertWindow.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new kxtest::ApplicationEnvironment("tst_AlertOnDesktop"));

TAlertMessage Msg(const QString& Text, quint32 Color)
{
    TAlertMessage M;
    M.Text << "<b>KX - Solicitudes sin leer</b><hr><br>" << Text;
    M.Color = Color;
    M.ColorTo = 0xFFFFFF;
    return M;
}

TEST(AlertOnDesktop, ShownInTheCornerWithoutTakingTheFocusAndClickable)
{
    QLineEdit Editor;
    Editor.setWindowTitle("Editor");
    Editor.setGeometry(100, 100, 300, 40);
    Editor.show();
    Editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor));
    Editor.setFocus();

    TAdvAlertWindow W;
    W.SetImages(RequestAlertImages());
    W.SetFade(0, 220, 1, 20);
    W.AddMessage(Msg("Solicitud:   1<br>", 0x6CCFFF));
    W.AddMessage(Msg("Solicitud:   2<br>", 0x80FF80));
    W.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    QTRY_VERIFY(!W.IsFadingIn());
    kxtest::Settle(100);

    const QRect Avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(W.frameGeometry().bottomRight(), Avail.bottomRight());
    EXPECT_EQ(QApplication::activeWindow(), &Editor);
    EXPECT_EQ(QApplication::focusWidget(), &Editor);

    // What the X server shows in the corner is the first message's gradient.
    const QRect Area = W.MessageRect().translated(W.pos());
    QImage Screen = kxtest::GrabScreen();
    const QColor Corner = Screen.pixelColor(Area.right() - 3, Area.top() + 1);
    const QColor Expected = AlertColor(0x6CCFFF);
    EXPECT_LE(std::abs(Corner.red() - Expected.red()) + std::abs(Corner.green() - Expected.green()) +
                  std::abs(Corner.blue() - Expected.blue()),
              12)
        << Corner.name().toStdString();
    kxtest::SaveScreenshot(Screen, "alert_desktop");

    // A real click on "next" pages on and leaves the focus with the editor.
    const QPoint NextCentre = W.NextButton()->mapToGlobal(W.NextButton()->rect().center());
    ASSERT_TRUE(kxtest::ClickAt(NextCentre));
    QTRY_COMPARE(W.ActiveMessage(), 1);
    EXPECT_EQ(W.PositionLabel()->text(), "2 de 2");
    EXPECT_EQ(QApplication::activeWindow(), &Editor);
    QTest::keyClicks(&Editor, "abc");
    EXPECT_EQ(Editor.text(), "abc");

    // A real click on "close" fades it away.
    const QPoint CloseCentre = W.CloseButton()->mapToGlobal(W.CloseButton()->rect().center());
    ASSERT_TRUE(kxtest::ClickAt(CloseCentre));
    QTRY_VERIFY(!W.isVisible());
    EXPECT_EQ(W.MessageCount(), 2);
}

TEST(AlertOnDesktop, StaysWhileThePointerIsOverItAndHidesAfterItLeaves)
{
    TAdvAlertWindow W;
    W.SetFade(0, 220, 1, 50);
    // Long until the pointer is over it: a slow pointer move must not let it hide first.
    W.SetDisplayTime(60000);
    W.AddMessage(Msg("Solicitud:   9<br>", 0xA8FFFF));
    ASSERT_TRUE(kxtest::MovePointerTo(QPoint(10, 400)));
    W.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W));
    QTRY_VERIFY(!W.IsFadingIn());

    ASSERT_TRUE(kxtest::MovePointerTo(W.geometry().center()));
    QTRY_VERIFY_WITH_TIMEOUT(W.underMouse(), 15000);
    W.SetDisplayTime(300);
    ASSERT_TRUE(W.HideTimer()->isActive());
    kxtest::Settle(900);  // three display times
    EXPECT_FALSE(W.HideTimer()->isActive());  // it ran out while the pointer was over the window
    EXPECT_TRUE(W.isVisible());
    EXPECT_FALSE(W.IsFadingOut());

    ASSERT_TRUE(kxtest::MovePointerTo(QPoint(10, 400)));
    QTRY_VERIFY_WITH_TIMEOUT(!W.isVisible(), 15000);
}

}  // namespace
