#include "DesktopTesting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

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

namespace {

xcb_atom_t Atom(xcb_connection_t* C, const char* Name)
{
    xcb_intern_atom_reply_t* R = xcb_intern_atom_reply(C, xcb_intern_atom(C, 1, uint16_t(strlen(Name)), Name), nullptr);
    const xcb_atom_t A = R ? R->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(R);
    return A;
}

// Walks the window tree below `Window`; `Depth` 0 are the top-level windows.
void CollectIcons(xcb_connection_t* C, xcb_window_t Root, xcb_window_t Window, int Depth, xcb_atom_t PidAtom,
                  quint32 Pid, QList<QRect>& Found)
{
    xcb_query_tree_reply_t* Tree = xcb_query_tree_reply(C, xcb_query_tree(C, Window), nullptr);
    if (!Tree)
        return;
    const xcb_window_t* Children = xcb_query_tree_children(Tree);
    const int Count = xcb_query_tree_children_length(Tree);
    for (int i = 0; i < Count; ++i) {
        const xcb_window_t W = Children[i];
        bool Mine = false;
        if (Depth > 0) {  // a top-level window of the process is no docked icon
            xcb_get_property_reply_t* P =
                xcb_get_property_reply(C, xcb_get_property(C, 0, W, PidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            Mine = P && xcb_get_property_value_length(P) == 4 &&
                   *static_cast<const quint32*>(xcb_get_property_value(P)) == Pid;
            free(P);
        }
        if (Mine) {
            xcb_get_window_attributes_reply_t* A =
                xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, W), nullptr);
            xcb_get_geometry_reply_t* G = xcb_get_geometry_reply(C, xcb_get_geometry(C, W), nullptr);
            xcb_translate_coordinates_reply_t* T =
                xcb_translate_coordinates_reply(C, xcb_translate_coordinates(C, W, Root, 0, 0), nullptr);
            if (A && G && T && A->map_state == XCB_MAP_STATE_VIEWABLE)
                Found.append(QRect(T->dst_x, T->dst_y, G->width, G->height));
            free(A);
            free(G);
            free(T);
        }
        CollectIcons(C, Root, W, Depth + 1, PidAtom, Pid, Found);
    }
    free(Tree);
}

}  // namespace

QList<QRect> TrayIconsOf(qint64 Pid)
{
    QList<QRect> Found;
    int Screen = 0;
    xcb_connection_t* C = xcb_connect(nullptr, &Screen);
    if (!xcb_connection_has_error(C)) {
        xcb_screen_iterator_t It = xcb_setup_roots_iterator(xcb_get_setup(C));
        for (int i = 0; i < Screen && It.rem; ++i)
            xcb_screen_next(&It);
        if (It.rem)
            CollectIcons(C, It.data->root, It.data->root, 0, Atom(C, "_NET_WM_PID"), quint32(Pid), Found);
    }
    xcb_disconnect(C);
    return Found;
}

QRect WaitForTrayIconOf(qint64 Pid, int TimeoutMs)
{
    QDeadlineTimer Deadline(TimeoutMs);
    for (;;) {
        const QList<QRect> Icons = TrayIconsOf(Pid);
        if (!Icons.isEmpty() && Icons.first().topLeft() != QPoint(0, 0))
            return Icons.first();
        if (Deadline.hasExpired())
            return {};
        Settle(20);
    }
}

namespace {

bool RunXdotool(const QStringList& Args)
{
    Settle(20);
    QProcess Xdo;
    Xdo.start("xdotool", Args);
    // Keep the event loop running while xdotool works: the events are answered by this process.
    QDeadlineTimer Deadline(15000);
    while (Xdo.state() != QProcess::NotRunning && !Deadline.hasExpired()) {
        Xdo.waitForFinished(5);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const bool Hung = Xdo.state() != QProcess::NotRunning;
    if (Hung) {
        Xdo.kill();
        Xdo.waitForFinished();
    }
    Settle(50);
    // error() keeps the time-outs of the short waits above: only a failed start counts.
    const bool Ok = !Hung && Xdo.error() != QProcess::FailedToStart && Xdo.exitStatus() == QProcess::NormalExit &&
                    Xdo.exitCode() == 0;
    if (!Ok)
        qWarning().noquote() << "xdotool" << Args.join(' ') << "failed:" << (Hung ? QStringLiteral("no answer") : Xdo.errorString())
                             << Xdo.readAllStandardError();
    return Ok;
}

}  // namespace

bool MovePointerTo(const QPoint& Global)
{
    return RunXdotool({"mousemove", QString::number(Global.x()), QString::number(Global.y())});
}

bool ClickAt(const QPoint& Global, int Button, int Times)
{
    // No "--sync": it waits for a pointer that is already in place to move. The X server keeps
    // the motion before the button events anyway.
    return RunXdotool({"mousemove", QString::number(Global.x()), QString::number(Global.y()), "click", "--repeat",
                       QString::number(std::max(Times, 1)), "--delay", "60", QString::number(Button)});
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
