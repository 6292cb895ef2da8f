// Zudedavo's tray icon and menu on a real X desktop with a tray host: real clicks on the icon
// and on the menu, the icon put back into the tray by its refresh timer.
#include "DesktopTesting.h"
#include "KX9Starts.h"
#include "WindowFixture.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolButton>

using namespace zudtest;

namespace {

class TrayTest : public WindowFixture {
protected:
    std::optional<bool> TrayHost() const override { return std::nullopt; }
};

TEST_F(TrayTest, MenuAndIconAnswerRealClicks)
{
    ASSERT_TRUE(kxtest::HasTrayHost());
    ASSERT_TRUE(QFile::copy(kx9_test::StandInPath("KX9.EXE"), Dir.filePath("KX9.EXE")));
    const QString Record = Dir.filePath("starts.jsonl");
    qputenv("KX9_RECORD", Record.toLocal8Bit());
    Data->Request(57, 11, QString::fromUtf8("Fuga de agua en el baño"), 1, true);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Window->TieneBandeja());
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(Window->btnMenu->isVisible());
    ASSERT_TRUE(Window->trayicon->isVisible());
    ASSERT_TRUE(kxtest::WaitUntilDocked(*Window->trayicon));
    EXPECT_TRUE(Window->Alerts().isVisible());

    // double click on the icon: the main product starts from the program folder
    QRect Place = Window->trayicon->geometry();
    ASSERT_TRUE(kxtest::ClickAt(Place.center(), 1, 2));
    EXPECT_EQ(kx9_test::WaitForStarts(Record, 1).size(), 1);

    // right click opens the menu; a click on "Configurar ..." opens the window and stops the poll
    ASSERT_TRUE(kxtest::ClickAt(Place.center(), 3));
    QTRY_VERIFY_WITH_TIMEOUT(Window->popZudedavo->isVisible(), 5000);
    // the click lands on the item only once the menu is on screen at its place
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window->popZudedavo, 10000));
    kxtest::Settle(100);
    const QRect Item = Window->popZudedavo->actionGeometry(Window->act_Configuracion);
    ASSERT_TRUE(kxtest::ClickAt(Window->popZudedavo->mapToGlobal(Item.center()), 1));
    QTRY_VERIFY_WITH_TIMEOUT(Window->isVisible(), 5000);
    EXPECT_FALSE(Window->tmAvisos->isActive());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get(), 10000));
    kxtest::Settle(200);
    EXPECT_FALSE(kxtest::SaveScreenshot(kxtest::GrabScreen(), "zudedavo_desktop").isEmpty());
    // the window manager's close is the window's "Cancelar": hidden, the poll runs again
    Window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!Window->isVisible(), 5000);
    EXPECT_TRUE(Window->tmAvisos->isActive());

    // the menu's pause entry by keyboard: the default item first, then three down
    ASSERT_TRUE(kxtest::ClickAt(Place.center(), 3));
    QTRY_VERIFY_WITH_TIMEOUT(Window->popZudedavo->isVisible(), 5000);
    Window->popZudedavo->setActiveAction(Window->act_ActivaAvisos);
    QTest::keyClick(Window->popZudedavo, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!Window->ServiceRunning(), 5000);
    EXPECT_EQ(Window->act_ActivaAvisos->text(), "Iniciar servicio de Avisos");

    // twelve minutes after start the icon leaves the tray and docks again
    QMetaObject::invokeMethod(Window->tmActualiza_Inicio, "timeout");
    EXPECT_TRUE(Window->trayicon->isVisible());
    EXPECT_TRUE(kxtest::WaitUntilDocked(*Window->trayicon));
    qunsetenv("KX9_RECORD");
}

// A mail server that never answers: the mailing runs beside the GUI, so the start ends, the icon's
// menu opens and the poll timer runs on; the poll does not start a second mailing meanwhile.
TEST_F(TrayTest, TheTrayAnswersWhileAMailingWaitsForItsServer)
{
    ASSERT_TRUE(kxtest::HasTrayHost());
    QString Why;
    ASSERT_TRUE(Smtp.start(kxmail_test::SmtpTestServer::Mode::StallAtGreeting, "", "", &Why)) << Why.toStdString();
    Data->Smtp("127.0.0.1", Smtp.port(), "avisos@example.com", "", 0, 0);
    Data->Request(10, 11, "Uno");
    Settings(false, true);
    QElapsedTimer T;
    T.start();
    ASSERT_TRUE(Start(false));
    EXPECT_LT(T.elapsed(), 5000) << "the start waited for the mail server";
    ASSERT_TRUE(Window->Mailing());
    ASSERT_TRUE(kxtest::WaitUntilDocked(*Window->trayicon));

    const QRect Place = Window->trayicon->geometry();
    ASSERT_TRUE(kxtest::ClickAt(Place.center(), 3));
    QTRY_VERIFY_WITH_TIMEOUT(Window->popZudedavo->isVisible(), 5000);
    EXPECT_TRUE(Window->Mailing());
    QTest::keyClick(Window->popZudedavo, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!Window->popZudedavo->isVisible(), 5000);

    Data->Request(20, 11, "Dos");
    QMetaObject::invokeMethod(Window->tmAvisos, "timeout");
    EXPECT_TRUE(Window->tmAvisos->isActive());
    EXPECT_TRUE(Window->Revisando()) << "the poll's guard holds across the mailing";
    EXPECT_LT(T.elapsed(), 15000);

    WaitForMailing(30000);
    EXPECT_FALSE(Window->Revisando());
    EXPECT_TRUE(ErrorLog().contains("(28)")) << ErrorLog().toStdString();
    EXPECT_EQ(Recorded(), QList<qint64>{10}) << "the tick during the mailing did not poll";
}

}  // namespace
