// The login of Requsers: connects to the request database, brings its schema up to date,
// offers the administrators of the current language and checks the chosen one's password.
#pragma once

#include "Ado.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUsersAccess;

namespace Ui {
class TfrmLoginUser;
}

class TfrmLoginUser : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLoginUser(QWidget* Parent = nullptr);
    ~TfrmLoginUser() override;

    // Loads the users, runs the window and gives the accepted Id_User, or 0. On success
    // UserName becomes the user's name and Administrator True when the user's column says so.
    int Execute(QString& UserName, bool& Administrator);

    QLabel* Label1 = nullptr;
    QLabel* lbDataBase = nullptr;
    QLabel* _lbTitUsuario = nullptr;
    QComboBox* edUser = nullptr;
    QLabel* _lbTitPwd = nullptr;
    QLineEdit* edPassword = nullptr;
    QPushButton* _btnRecordar = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QLabel* Image1 = nullptr;

    ado::DataSet* DataSourceUsers = nullptr;  // the access's users once they are loaded

    int Tries() const { return fTries; }
    TUsersAccess* Access() const { return fAccess.get(); }

    // Whether the typed password is the stored one of the current row.
    bool PasswordMatches() const;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void LoadUsers();
    void QueryUsers();
    void UpdateDatabase();
    void FillUserList();
    bool LocateSelectedUser(QString& Message);
    void btnAceptarClick();
    void _btnRecordarClick();
    void FormDestroy();

    std::unique_ptr<Ui::TfrmLoginUser> ui;
    int fIdUser = 0;
    quint8 fTries = 0;
    std::unique_ptr<TUsersAccess> fAccess;
};

// The one window while Login runs.
extern TfrmLoginUser* frmLoginUser;

// Shows the login with this caption; fills cfgGenKX9.Usuario and answers whether a user logged in.
bool Login(const QString& Caption);
