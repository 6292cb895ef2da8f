// Test support for Requsers' windows: one QApplication per test program, screenshots into the
// build folder and an answerer for modal windows opened by the code under test.
#pragma once

#include "Ado.h"

#include <QObject>
#include <QTemporaryDir>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QProcess;
class TDatos;

namespace requsers_test {

// Makes the QApplication (offscreen unless told otherwise) and the program's look once.
void EnsureApplication();

// Grabs the window into KX_SCREENSHOT_DIR/<Name>.png; the file name, empty on failure.
QString SaveScreenshot(QWidget* Window, const QString& Name);

// The window as SaveScreenshot takes it, in Spanish (Name) and in English (Name_EN); the
// language is Spanish again afterwards.
void SaveScreenshots(QWidget* Window, const QString& Name);

// Runs the event loop for Ms milliseconds.
void Spin(int Ms);

// Ends a program a test started: asked first, killed when it does not end within 5 s.
void EndProgram(QProcess& Program);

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

// A data folder of the test's own with a request database brought up to date, and Requsers'
// settings record and connection module pointed at it. The users of the database are the
// test's: the fixture leaves none.
class TDataFolder {
public:
    TDataFolder();
    ~TDataFolder();
    TDataFolder(const TDataFolder&) = delete;
    TDataFolder& operator=(const TDataFolder&) = delete;

    QString Path() const { return dir_.path(); }
    QString DatabaseFile() const { return dir_.filePath(QStringLiteral("Requests.mdb")); }
    // Creates the database (upgraded unless told otherwise); false with the reason.
    bool MakeDatabase(QString* Error, bool Upgrade = true);
    // Requests.cfg in direct mode on this folder, read into cfgGenKX9.
    void UseDirectAccess();
    // A user row; Administrator stored as Jet's true or false.
    void AddUser(int Id, const QString& Name, const QString& Password, bool Administrator,
                 const QString& Language = QStringLiteral("ES"), const QString& Question = {},
                 const QString& Answer = {});
    int Execute(const QString& Sql);
    ado::ResultSet Query(const QString& Sql);
    QString ConfigText() const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<TDatos> datos_;
};

// Puts cfgGenKX9 back to its start values (Spanish, Jet).
void ResetSettings(const QString& PathAplicacion = {});

}  // namespace requsers_test
