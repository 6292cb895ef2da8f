// Shows one green tray icon; a left click on it prints "clicked". Ends when its input closes.
#include <QApplication>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QPixmap P(22, 22);
    P.fill(Qt::green);
    QSystemTrayIcon Icon{QIcon(P)};
    QObject::connect(&Icon, &QSystemTrayIcon::activated, [](QSystemTrayIcon::ActivationReason R) {
        if (R == QSystemTrayIcon::Trigger) {
            std::puts("clicked");
            std::fflush(stdout);
        }
    });
    Icon.show();
    QSocketNotifier In(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&In, &QSocketNotifier::activated, [&] {
        char C;
        if (read(STDIN_FILENO, &C, 1) <= 0)
            App.quit();
    });
    return App.exec();
}
