#include "modmovRecordarPwd.h"

#include "TUsersAccess.h"
#include "modDataBusinessSOAP.h"
#include "modFieldBounds.h"
#include "modDatos.h"
#include "modPublicDialogs.h"
#include "RequestsSettings.h"
#include "TextRules.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* Star(QWidget* Parent)
{
    auto* star = new QLabel(QStringLiteral("*"), Parent);
    QPalette p = star->palette();
    p.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    star->setPalette(p);
    QFont f = star->font();
    f.setBold(true);
    star->setFont(f);
    return star;
}
}  // namespace

TfrmMovRecordarPwd::TfrmMovRecordarPwd(QWidget* Parent) : TTfrmDialogoSimple(Parent)
{
    setObjectName(QStringLiteral("frmMovRecordarPwd"));
    auto* grid = new QGridLayout(ClientArea());
    grid->setContentsMargins(12, 12, 12, 4);
    grid->setHorizontalSpacing(6);
    grid->setColumnStretch(1, 1);

    cxLabel1 = new QLabel(ClientArea());
    edPregunta = new QLineEdit(ClientArea());
    edPregunta->setObjectName(QStringLiteral("edPregunta"));
    Concatena_Obligatorio1 = Star(ClientArea());
    cxLabel2 = new QLabel(ClientArea());
    edRespuesta = new QLineEdit(ClientArea());
    edRespuesta->setObjectName(QStringLiteral("edRespuesta"));
    Label1 = Star(ClientArea());
    lbPassword = new QLabel(ClientArea());
    edPassword = new QLineEdit(ClientArea());
    edPassword->setObjectName(QStringLiteral("edPassword"));
    starPassword = Star(ClientArea());
    lbConfirmaPwd = new QLabel(ClientArea());
    edConfirmaPwd = new QLineEdit(ClientArea());
    edConfirmaPwd->setObjectName(QStringLiteral("edConfirmaPwd"));
    starConfirmaPwd = Star(ClientArea());
    for (QLineEdit* edit : {edPassword, edConfirmaPwd}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    }
    // Each edit holds what its field of Users holds (question, answer, password).
    BoundByField(edPregunta, TUsersAccess::FieldSize(QStringLiteral("Question")));
    BoundByField(edRespuesta, TUsersAccess::FieldSize(QStringLiteral("Answer")));
    BoundByField(edPassword, TUsersAccess::FieldSize(QStringLiteral("Password")));
    BoundByField(edConfirmaPwd, TUsersAccess::FieldSize(QStringLiteral("Password")));
    const struct {
        QLabel* label;
        QLineEdit* edit;
        QLabel* star;
    } rows[] = {{cxLabel1, edPregunta, Concatena_Obligatorio1},
                {cxLabel2, edRespuesta, Label1},
                {lbPassword, edPassword, starPassword},
                {lbConfirmaPwd, edConfirmaPwd, starConfirmaPwd}};
    int row = 0;
    for (const auto& r : rows) {
        r.label->setBuddy(r.edit);
        grid->addWidget(r.label, row, 0);
        grid->addWidget(r.edit, row, 1);
        grid->addWidget(r.star, row, 2);
        ++row;
    }
    grid->setRowStretch(row, 1);
    for (QWidget* w : {static_cast<QWidget*>(lbPassword), static_cast<QWidget*>(edPassword),
                       static_cast<QWidget*>(starPassword), static_cast<QWidget*>(lbConfirmaPwd),
                       static_cast<QWidget*>(edConfirmaPwd), static_cast<QWidget*>(starConfirmaPwd)}) {
        w->hide();
    }
    connect(cxButtonAceptar(), &QPushButton::clicked, this, [this] { GuardedCall([this] { cxButtonAceptarClick(); }); });
    Retranslate();
    resize(490, 122);
    FormCreate();
}

void TfrmMovRecordarPwd::Retranslate()
{
    TTfrmDialogoSimple::Retranslate();
    setWindowTitle(tr("Recordar contraseña"));
    cxLabel1->setText(tr("Pregunta:"));
    cxLabel2->setText(tr("Respuesta:"));
    lbPassword->setText(tr("Contraseña:"));
    lbConfirmaPwd->setText(tr("Confirmación:"));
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

void TfrmMovRecordarPwd::SetUser(qint32 IdUser, TDataBusinessSOAP* DataSOAP)
{
    fIdUser = IdUser;
    fDataSOAP = DataSOAP;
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
    const QString filter = QStringLiteral(" WHERE Id_User = %1 ").arg(fIdUser);
    const QString password = QStringLiteral("Password");
    const QString notSaved = tr("No se pudo guardar la nueva contraseña.");
    try {
        int rows = 0;
        if (cfgGenKX9.RequestsAccessMode == maSOAPAccess) {
            if (!fDataSOAP) {
                Message = notSaved;
                return false;
            }
            cdsUsers.setRemoteServer(&fDataSOAP->SOAPDataConnection);
            cdsUsers.setProviderName(QStringLiteral("dspKXUsers"));
            // A select that fails (the service gone) is no sign of a deleted user.
            if (!fDataSOAP->SelectUsers(cdsUsers, filter, QString())) {
                cdsUsers.close();
                Message = notSaved;
                return false;
            }
            for (cdsUsers.first(); !cdsUsers.eof(); cdsUsers.next()) {
                cdsUsers.edit();
                cdsUsers.setValue(password, Password);
                cdsUsers.post();
                ++rows;
            }
            // Limit 0: one failed row and the service stores none of them.
            if (rows > 0 && cdsUsers.applyUpdates(0) > 0) {
                const QString reason = cdsUsers.updateErrors().isEmpty() ? QString()
                                                                          : cdsUsers.updateErrors().first().message;
                cdsUsers.cancelUpdates();
                cdsUsers.close();
                Message = notSaved + (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason);
                return false;
            }
            cdsUsers.close();
        } else {
            if (!Datos) {
                Message = notSaved;
                return false;
            }
            // Every language row of the user gets the password, or none does.
            ado::Transaction transaction(Datos->CnSolicitud);
            Datos->OpenTable(QStringLiteral("Users"), filter, QString(), &dsUsers, &Datos->CnSolicitud);
            for (dsUsers.first(); !dsUsers.eof(); dsUsers.next()) {
                dsUsers.edit();
                dsUsers.setValue(password, Password);
                dsUsers.post();
                ++rows;
            }
            dsUsers.close();
            if (rows > 0) {
                transaction.commit();
            }
        }
        if (rows == 0) {
            Message = tr("El usuario ya no existe en la base de datos.");
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        dsUsers.close();
        cdsUsers.close();
        Message = UserErrorMessage(e);
        return false;
    }
}

void TfrmMovRecordarPwd::cxButtonCancelarClick()
{
    TTfrmDialogoSimple::cxButtonCancelarClick();
    reject();
}
