#include "modmovRecordarPwd.h"

#include "TUsersAccess.h"
#include "modFieldBounds.h"
#include "modPublicDialogs.h"
#include "RequestsSettings.h"
#include "TextRules.h"
#include "ui_modmovRecordarPwd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmMovRecordarPwd::TfrmMovRecordarPwd(QWidget* Parent)
    : TTfrmDialogoSimple(Parent), ui(std::make_unique<Ui::TfrmMovRecordarPwd>())
{
    setObjectName(QStringLiteral("frmMovRecordarPwd"));
    ui->setupUi(ClientArea());
    cxLabel1 = ui->cxLabel1;
    cxLabel2 = ui->cxLabel2;
    Concatena_Obligatorio1 = ui->Concatena_Obligatorio1;
    Label1 = ui->Label1;
    lbPassword = ui->lbPassword;
    lbConfirmaPwd = ui->lbConfirmaPwd;
    starPassword = ui->starPassword;
    starConfirmaPwd = ui->starConfirmaPwd;
    edPregunta = ui->edPregunta;
    edRespuesta = ui->edRespuesta;
    edPassword = ui->edPassword;
    edConfirmaPwd = ui->edConfirmaPwd;
    // Each edit holds what its field of Users holds (question, answer, password).
    BoundByField(edPregunta, TUsersAccess::FieldSize(QStringLiteral("Question")));
    BoundByField(edRespuesta, TUsersAccess::FieldSize(QStringLiteral("Answer")));
    BoundByField(edPassword, TUsersAccess::FieldSize(QStringLiteral("Password")));
    BoundByField(edConfirmaPwd, TUsersAccess::FieldSize(QStringLiteral("Password")));
    connect(cxButtonAceptar(), &QPushButton::clicked, this, [this] { GuardedCall([this] { cxButtonAceptarClick(); }); });
    Retranslate();
    resize(490, 122);
    FormCreate();
}

TfrmMovRecordarPwd::~TfrmMovRecordarPwd() = default;

void TfrmMovRecordarPwd::Retranslate()
{
    TTfrmDialogoSimple::Retranslate();
    ui->retranslateUi(ClientArea());
    // The caption is the dialog's, outside the client area the form fills.
    setWindowTitle(tr("Recordar contraseña"));
}

void TfrmMovRecordarPwd::FormCreate()
{
    TTfrmDialogoSimple::FormCreate();
    SetVerifyMode(false);
}

void TfrmMovRecordarPwd::FormActivate()
{
    TTfrmDialogoSimple::FormActivate();
    EnableAceptar();
    if (fVerifyMode) {
        edRespuesta->setFocus();
    } else {
        edPregunta->setFocus();
    }
}

void TfrmMovRecordarPwd::SetVerifyMode(bool Verify)
{
    fVerifyMode = Verify;
    edPregunta->setEnabled(!Verify);
}

void TfrmMovRecordarPwd::SetQuestion(const QString& Question)
{
    fQuestion = Question;
    edPregunta->setText(Question);
}

void TfrmMovRecordarPwd::SetAnswer(const QString& Answer)
{
    fAnswer = Answer;
    edRespuesta->setText(fVerifyMode ? QString() : Answer);
}

void TfrmMovRecordarPwd::SetUser(qint32 IdUser, TUsersAccess* Access)
{
    fIdUser = IdUser;
    fAccess = Access;
}

bool TfrmMovRecordarPwd::Validate()
{
    if (edPregunta->text().isEmpty() || edRespuesta->text().isEmpty()) {
        ShowMissingData();
        return false;
    }
    return true;
}

void TfrmMovRecordarPwd::ShowPasswordStep()
{
    fPasswordStep = true;
    edRespuesta->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(lbPassword), static_cast<QWidget*>(edPassword),
                       static_cast<QWidget*>(starPassword), static_cast<QWidget*>(lbConfirmaPwd),
                       static_cast<QWidget*>(edConfirmaPwd), static_cast<QWidget*>(starConfirmaPwd)}) {
        w->show();
    }
    edPassword->clear();
    edConfirmaPwd->clear();
    // Room for the two new rows below the answer.
    layout()->invalidate();
    resize(width(), qMax(height(), sizeHint().height()));
    edPassword->setFocus();
}

void TfrmMovRecordarPwd::cxButtonAceptarClick()
{
    if (!fVerifyMode) {
        if (!Validate()) {
            return;
        }
        fQuestion = edPregunta->text();
        fAnswer = edRespuesta->text();
        accept();
        return;
    }
    if (!fPasswordStep) {
        if (UpperCaseAZ(edRespuesta->text()) != UpperCaseAZ(fAnswer)) {
            ShowMessageDialog(this, tr("Respuesta incorrecta, intente de nuevo"), 2);
            return;
        }
        ShowPasswordStep();
        return;
    }
    if (edPassword->text().isEmpty() || edConfirmaPwd->text().isEmpty()) {
        ShowMissingData();
        return;
    }
    if (edPassword->text() != edConfirmaPwd->text()) {
        ShowMessageDialog(this, tr("La contraseña y la confirmación no son iguales. Trate de nuevo."), 0);
        edConfirmaPwd->setFocus();
        return;
    }
    QString message;
    if (!StoreNewPassword(edPassword->text(), message)) {
        ShowMessageDialog(this, message, 1);
        return;
    }
    fPasswordChanged = true;
    accept();
}

bool TfrmMovRecordarPwd::StoreNewPassword(const QString& Password, QString& Message)
{
    const QString notSaved = tr("No se pudo guardar la nueva contraseña.");
    try {
        int rows = 0;
        QString reason;
        if (!fAccess || !fAccess->StorePassword(fIdUser, Password, rows, reason)) {
            Message = notSaved + (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason);
            return false;
        }
        if (rows == 0) {
            Message = tr("El usuario ya no existe en la base de datos.");
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Message = UserErrorMessage(e);
        return false;
    }
}

void TfrmMovRecordarPwd::cxButtonCancelarClick()
{
    TTfrmDialogoSimple::cxButtonCancelarClick();
    reject();
}
