#include "RequsersTesting.h"

#include "modPublicStyle.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>

namespace requsers_test {

void EnsureApplication()
{
    if (QApplication::instance()) {
        return;
    }
    static int argc = 1;
    static char name[] = "Requsers";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    if (!frmPublicStyle) {
        frmPublicStyle = new TfrmPublicStyle(QApplication::instance());
    }
}

QString SaveScreenshot(QWidget* Window, const QString& Name)
{
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(KX_SCREENSHOT_DIR));
    const QString file = QStringLiteral(KX_SCREENSHOT_DIR "/") + Name + QStringLiteral(".png");
    return Window->grab().save(file) ? file : QString();
}

void Spin(int Ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

TModalAnswerer::TModalAnswerer(int DeadlineMs) : deadline_(DeadlineMs)
{
    timer_ = startTimer(10);
}

TModalAnswerer::~TModalAnswerer()
{
    killTimer(timer_);
}

void TModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        current_.clear();
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (modal != current_) {
        current_ = modal;
        since_ = now;
        if (!actions_.empty()) {
            auto action = std::move(actions_.front());
            actions_.pop_front();
            ++answered_;
            action(modal);
        }
        return;
    }
    if (now - since_ > deadline_) {
        ++unanswered_;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        current_.clear();
    }
}

}  // namespace requsers_test
