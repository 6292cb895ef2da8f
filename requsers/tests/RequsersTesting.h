// Test support for Requsers' windows: one QApplication per test program, screenshots into the
// build folder and an answerer for modal windows opened by the code under test.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>

namespace requsers_test {

// Makes the QApplication (offscreen unless told otherwise) and the program's look once.
void EnsureApplication();

// Grabs the window into KX_SCREENSHOT_DIR/<Name>.png; the file name, empty on failure.
QString SaveScreenshot(QWidget* Window, const QString& Name);

// Runs the event loop for Ms milliseconds.
void Spin(int Ms);

// Answers modal windows as they open: each new modal window gets the next action of the
// queue; one that finds none, or stays open past the deadline, is rejected, so a test never
// hangs on a dialog nobody answers.
class TModalAnswerer : public QObject {
    Q_OBJECT
public:
    explicit TModalAnswerer(int DeadlineMs = 5000);
    ~TModalAnswerer() override;
    void Then(std::function<void(QWidget*)> Action) { actions_.push_back(std::move(Action)); }
    int Unanswered() const { return unanswered_; }
    int Answered() const { return answered_; }

private:
    void Poll();
    std::deque<std::function<void(QWidget*)>> actions_;
    QPointer<QWidget> current_;
    qint64 since_ = 0;
    int deadline_;
    int unanswered_ = 0;
    int answered_ = 0;
    int timer_ = 0;
    void timerEvent(QTimerEvent*) override { Poll(); }
};

}  // namespace requsers_test
