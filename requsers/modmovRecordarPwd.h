// The password-recovery question of a user: set by the administrator in the user editor
// (define mode), or answered at the login to set a new password (verify mode). The stored
// password is never read into this dialog.
#pragma once

#include "TDialogoSimple.h"

#include <memory>

class QLabel;
class QLineEdit;
class TUsersAccess;

namespace Ui {
class TfrmMovRecordarPwd;
}

class TfrmMovRecordarPwd : public TTfrmDialogoSimple {
    Q_OBJECT
public:
    explicit TfrmMovRecordarPwd(QWidget* Parent = nullptr);
    ~TfrmMovRecordarPwd() override;

    void SetVerifyMode(bool Verify);
    void SetQuestion(const QString& Question);
    // Call SetVerifyMode first: only define mode shows the answer.
    void SetAnswer(const QString& Answer);
    // Verify mode: the user whose password may be replaced, and the caller's data access
    // (borrowed) that stores it.
    void SetUser(qint32 IdUser, TUsersAccess* Access);

    bool VerifyMode() const { return fVerifyMode; }
    // Define mode, after a run that was not cancelled: what the administrator entered.
    const QString& Question() const { return fQuestion; }
    const QString& Answer() const { return fAnswer; }
    // Verify mode: a new password was stored.
    bool PasswordChanged() const { return fPasswordChanged; }
    bool PasswordStep() const { return fPasswordStep; }

    QLabel* cxLabel1 = nullptr;
    QLabel* cxLabel2 = nullptr;
    QLabel* Concatena_Obligatorio1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbPassword = nullptr;
    QLabel* lbConfirmaPwd = nullptr;
    QLabel* starPassword = nullptr;
    QLabel* starConfirmaPwd = nullptr;
    QLineEdit* edPregunta = nullptr;
    QLineEdit* edRespuesta = nullptr;
    QLineEdit* edPassword = nullptr;
    QLineEdit* edConfirmaPwd = nullptr;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void Retranslate() override;
    void cxButtonCancelarClick() override;

private:
    void cxButtonAceptarClick();
    bool Validate();
    // Stores Password in every row of the user; false with the reason in Message.
    bool StoreNewPassword(const QString& Password, QString& Message);
    void ShowPasswordStep();

    std::unique_ptr<Ui::TfrmMovRecordarPwd> ui;
    bool fVerifyMode = false;
    QString fQuestion;
    QString fAnswer;
    qint32 fIdUser = 0;
    TUsersAccess* fAccess = nullptr;
    bool fPasswordChanged = false;
    bool fPasswordStep = false;
};
