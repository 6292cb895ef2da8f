// Helpers for tests that look at windows or use the tray: a real tray host, real mouse clicks
// and screenshots. Tests that need the tray are registered with kx_add_desktop_test()
// (cmake/KxTesting.cmake), which runs them on an Xvfb desktop of their own with trayer;
// SaveScreenshot also serves offscreen tests.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QPoint>
#include <QString>

class QSystemTrayIcon;
class QWidget;

namespace kxtest {

// Whether the desktop has a tray host (true under kx_add_desktop_test, false offscreen).
bool HasTrayHost();

// Waits until `Icon` (already shown) is docked in the tray host, so that its geometry() is its
// real place on the screen; false after `TimeoutMs`.
bool WaitUntilDocked(const QSystemTrayIcon& Icon, int TimeoutMs = 5000);

// The places (screen coordinates) of the tray icons that process `Pid` has docked in the tray
// host: its windows that the host has taken in, found through _NET_WM_PID. For tests that run
// a program as a process of its own.
QList<QRect> TrayIconsOf(qint64 Pid);
// Waits until process `Pid` has a docked tray icon; its place, or an empty rectangle after
// `TimeoutMs`.
QRect WaitForTrayIconOf(qint64 Pid, int TimeoutMs = 10000);

// Moves the real pointer to `Global` and clicks `Button` (1 left, 3 right) `Times` times in
// quick succession (2: a double click) through xdotool; false when xdotool failed. Events are
// processed before and after.
bool ClickAt(const QPoint& Global, int Button = 1, int Times = 1);

// Moves the real pointer to `Global` (xdotool); false when xdotool failed.
bool MovePointerTo(const QPoint& Global);

// Processes events for `Ms` milliseconds (lets the X server and the window catch up).
void Settle(int Ms = 50);

// The whole screen as the X server shows it (under xcb), or the primary screen offscreen.
QImage GrabScreen();

// Writes `Image` as <build folder>/screenshots/<Name>.png and returns the path (empty on failure).
QString SaveScreenshot(const QImage& Image, const QString& Name);
// The same for a widget's own pixels (QWidget::grab()).
QString SaveScreenshot(QWidget& Widget, const QString& Name);

}  // namespace kxtest
