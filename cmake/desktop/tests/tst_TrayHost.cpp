// The desktop that kx_add_desktop_test gives: a real X server with a tray host in which a
// QSystemTrayIcon docks and receives real clicks.
#include "DesktopTesting.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QTest>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <memory>

namespace {

const auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new kxtest::ApplicationEnvironment("kx_desktop_tests"));

QIcon RedSquare()
{
    QPixmap P(22, 22);
    P.fill(Qt::red);
    return QIcon(P);
}

TEST(DesktopHarness, RunsOnItsOwnXServerWithATrayHost)
{
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
    EXPECT_FALSE(qEnvironmentVariable("DISPLAY").isEmpty());
    ASSERT_TRUE(kxtest::HasTrayHost());
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800));
}

TEST(DesktopHarness, TrayIconDocksAndTakesARealClick)
{
    QSystemTrayIcon Icon(RedSquare());
    QSignalSpy Activated(&Icon, &QSystemTrayIcon::activated);
    Icon.show();
    ASSERT_TRUE(kxtest::WaitUntilDocked(Icon));
    const QRect Place = Icon.geometry();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(Place)) << Place.x() << "," << Place.y();

    ASSERT_TRUE(kxtest::ClickAt(Place.center(), 1));
    ASSERT_FALSE(Activated.isEmpty());
    EXPECT_EQ(Activated.first().at(0).value<QSystemTrayIcon::ActivationReason>(), QSystemTrayIcon::Trigger);

    Activated.clear();
    ASSERT_TRUE(kxtest::ClickAt(Place.center(), 1, 2));
    bool Double = false;
    for (const QList<QVariant>& A : Activated)
        Double = Double || A.at(0).value<QSystemTrayIcon::ActivationReason>() == QSystemTrayIcon::DoubleClick;
    EXPECT_TRUE(Double);

    // The icon's pixels are on the real screen, inside the tray host's panel.
    const QImage Screen = kxtest::GrabScreen();
    EXPECT_EQ(QColor(Screen.pixel(Place.center())), QColor(Qt::red));
    EXPECT_FALSE(kxtest::SaveScreenshot(Screen, "desktop_tray_host").isEmpty());
}

TEST(DesktopHarness, FindsAndClicksTheTrayIconOfAnotherProcess)
{
    QProcess Probe;
    Probe.start(KX_TRAY_PROBE, QStringList());
    ASSERT_TRUE(Probe.waitForStarted());
    const QRect Place = kxtest::WaitForTrayIconOf(Probe.processId());
    ASSERT_FALSE(Place.isEmpty());
    EXPECT_TRUE(kxtest::TrayIconsOf(QCoreApplication::applicationPid()).isEmpty());
    QTRY_COMPARE(QColor(kxtest::GrabScreen().pixel(Place.center())), QColor(Qt::green));

    ASSERT_TRUE(kxtest::ClickAt(Place.center(), 1));
    QTRY_VERIFY(Probe.canReadLine());
    EXPECT_EQ(Probe.readLine().trimmed(), "clicked");
    Probe.closeWriteChannel();
    EXPECT_TRUE(Probe.waitForFinished(10000));
}

}  // namespace
