// Requsers' main window: shows who signed in and where the data comes from; closing it ends
// the program. It is the running instance's receiver of later starts.
#pragma once

#include <QMainWindow>

class QLabel;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* Parent = nullptr);
    ~TfrmMain() override;

    // A later start of the program: restore the window when minimised and bring it to the front.
    void AppMessage();

    QLabel* lbUser = nullptr;
    QLabel* lbDataBase = nullptr;

private:
    void FormCreate();
};

extern TfrmMain* frmMain;
