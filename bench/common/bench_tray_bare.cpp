// The floor of the tray programs' memory figures: a bare Qt program that shows one tray icon and
// waits.
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    App.setQuitOnLastWindowClosed(false);
    QPixmap Picture(24, 24);
    Picture.fill(Qt::blue);
    QSystemTrayIcon Icon{QIcon(Picture)};
    Icon.show();
    return App.exec();
}
