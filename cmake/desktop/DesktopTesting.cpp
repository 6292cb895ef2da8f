#include "DesktopTesting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace kxtest {

bool HasTrayHost()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool WaitUntilDocked(const QSystemTrayIcon& Icon, int TimeoutMs)
{
    // Right after show() the geometry reads (0,0 22x22); the real place follows once the host
    // has embedded the icon.
    QDeadlineTimer Deadline(TimeoutMs);
    while (!Deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (Icon.isVisible() && Icon.geometry().topLeft() != QPoint(0, 0))
            return true;
        QThread::msleep(5);
    }
    return false;
}

void Settle(int Ms)
{
    QElapsedTimer T;
    T.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    } while (T.elapsed() < Ms);
}

bool ClickAt(const QPoint& Global, int Button, int Times)
{
    Settle(20);
    QProcess Xdo;
    // No "--sync": it waits for a pointer that is already in place to move. The X server keeps
    // the motion before the button events anyway.
    Xdo.start("xdotool", {"mousemove", QString::number(Global.x()), QString::number(Global.y()),
                          "click", "--repeat", QString::number(std::max(Times, 1)), "--delay", "60",
                          QString::number(Button)});
    // Keep the event loop running while xdotool works: the click is answered by this process.
    while (!Xdo.waitForFinished(5))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle(50);
    return Xdo.exitStatus() == QProcess::NormalExit && Xdo.exitCode() == 0;
}

QImage GrabScreen()
{
    QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->grabWindow(0).toImage() : QImage();
}

QString SaveScreenshot(const QImage& Image, const QString& Name)
{
    const QString Bin = qEnvironmentVariable("KX_BIN_DIR");
    const QString Folder = QDir::cleanPath((Bin.isEmpty() ? QDir::currentPath() : Bin + "/..") + "/screenshots");
    if (Image.isNull() || !QDir().mkpath(Folder))
        return {};
    const QString Path = Folder + "/" + Name + ".png";
    return Image.save(Path, "PNG") ? Path : QString();
}

QString SaveScreenshot(QWidget& Widget, const QString& Name)
{
    return SaveScreenshot(Widget.grab().toImage(), Name);
}

}  // namespace kxtest
