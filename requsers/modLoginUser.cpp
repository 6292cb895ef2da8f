#include "modLoginUser.h"

#include "KXIcons.h"
#include "TUsersAccess.h"
#include "UsersAccessFactory.h"
#include "modPublicDialogs.h"
#include "RequestsSettings.h"
#include "TextRules.h"
#include "modmovRecordarPwd.h"
#include "ui_modLoginUser.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

TfrmLoginUser* frmLoginUser = nullptr;

TfrmLoginUser::TfrmLoginUser(QWidget* Parent) : QDialog(Parent), ui(std::make_unique<Ui::TfrmLoginUser>())
{
    ui->setupUi(this);
    Label1 = ui->Label1;
    lbDataBase = ui->lbDataBase;
    _lbTitUsuario = ui->_lbTitUsuario;
    edUser = ui->edUser;
    _lbTitPwd = ui->_lbTitPwd;
    edPassword = ui->edPassword;
    _btnRecordar = ui->_btnRecordar;
    btnAceptar = ui->btnAceptar;
    btnCancelar = ui->btnCancelar;
    Image1 = ui->Image1;

    Image1->setPixmap(KXIcon(TKXPicture::Users).pixmap(64, 64));
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    // Two lines of the dialog's font for the connection, however long.
    lbDataBase->setFixedSize(300, 2 * fontMetrics().lineSpacing() + 2);
    _btnRecordar->setIcon(KXIcon(TKXPicture::Password));
    btnAceptar->setIcon(KXIcon(TKXPicture::Ok));
    btnCancelar->setIcon(KXIcon(TKXPicture::Cancel));

    connect(btnAceptar, &QPushButton::clicked, this, [this] { GuardedCall([this] { btnAceptarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(_btnRecordar, &QPushButton::clicked, this, [this] { GuardedCall([this] { _btnRecordarClick(); }); });

    setFixedSize(sizeHint());
    edUser->setFocus();
}

TfrmLoginUser::~TfrmLoginUser()
{
    FormDestroy();
}

void TfrmLoginUser::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
    }
    QDialog::changeEvent(Event);
}

void TfrmLoginUser::FormDestroy()
{
    DataSourceUsers = nullptr;
    if (fAccess) {
        GuardedCall([this] { fAccess->Close(); });
        fAccess.reset();
    }
}

int TfrmLoginUser::Execute(QString& UserName, bool& Administrator)
{
    fIdUser = 0;
    fTries = 0;
    LoadUsers();
    if (DataSourceUsers) {
        FillUserList();
        edUser->setFocus();
        exec();
    }
    if (fIdUser > 0 && DataSourceUsers) {
        UserName = DataSourceUsers->asString(QStringLiteral("UserName"));
        if (DataSourceUsers->asBoolean(QStringLiteral("Administrator"))) {
            Administrator = true;
        }
    }
    return fIdUser;
}

void TfrmLoginUser::LoadUsers()
{
    try {
        DataSourceUsers = nullptr;
        fAccess.reset(CreateUsersAccess(cfgGenKX9.RequestsAccessMode, this));
        if (!fAccess)
            return;
        lbDataBase->setText(fAccess->Source());
        QString message;
        if (!fAccess->Connect(message)) {
            ShowMessageDialog(this, message, 1);
            return;
        }
        UpdateDatabase();
        lbDataBase->setText(fAccess->Source());
        QueryUsers();
    } catch (const std::exception& e) {
        DataSourceUsers = nullptr;
        ShowApplicationException(e);
    } catch (...) {
        DataSourceUsers = nullptr;
        ShowUnknownException();
    }
}

// The administrators of the current language, in name order.
void TfrmLoginUser::QueryUsers()
{
    DataSourceUsers = nullptr;
    fAccess->LoadAdministrators();
    DataSourceUsers = fAccess->DataSourceUsers();
}

void TfrmLoginUser::UpdateDatabase()
{
    QString message;
    if (!fAccess->UpdateSchema(message)) {
        ShowMessageDialog(this, tr("Error al actualizar la base de datos de Solicitudes.") + QStringLiteral("\r\n\r\n") + message,
                          1);
    }
}

void TfrmLoginUser::FillUserList()
{
    edUser->clear();
    if (DataSourceUsers && DataSourceUsers->active()) {
        for (DataSourceUsers->first(); !DataSourceUsers->eof(); DataSourceUsers->next()) {
            edUser->addItem(DataSourceUsers->asString(QStringLiteral("UserName")));
        }
    }
    edUser->setCurrentIndex(edUser->count() == 1 ? 0 : -1);
}

bool TfrmLoginUser::LocateSelectedUser(QString& Message)
{
    if (DataSourceUsers && DataSourceUsers->active() && edUser->currentIndex() >= 0
        && DataSourceUsers->locate(QStringLiteral("UserName"), edUser->currentText(), true)) {
        return true;
    }
    Message = tr("Primero seleccione el usuario");
    return false;
}

bool TfrmLoginUser::PasswordMatches() const
{
    const QVariant stored = DataSourceUsers->value(QStringLiteral("Password"));
    const QString storedText = stored.isNull() ? QString() : stored.toString();
    return UpperCaseAZ(TrimBlanks(edPassword->text())) == UpperCaseAZ(storedText);
}

void TfrmLoginUser::btnAceptarClick()
{
    QString message;
    if (!LocateSelectedUser(message)) {
        ShowMessageDialog(this, message, 0);
        return;
    }
    ++fTries;
    if (!PasswordMatches()) {
        if (fTries == 3) {
            ShowMessageDialog(this,
                              tr("No se permiten probar con mas contraseñas póngase en contacto con el administrador "
                                 "del sistema."),
                              0);
            reject();
        } else {
            ShowMessageDialog(this, tr("La Contraseña es incorrecta..."), 0);
        }
        return;
    }
    fIdUser = int(DataSourceUsers->asInteger(QStringLiteral("Id_User")));
    accept();
}

void TfrmLoginUser::_btnRecordarClick()
{
    QString message;
    if (LocateSelectedUser(message)) {
        const QString question = TrimBlanks(DataSourceUsers->asString(QStringLiteral("Question")));
        const QString answer = TrimBlanks(DataSourceUsers->asString(QStringLiteral("Answer")));
        if (question.isEmpty()) {
            message = tr("El usuario seleccionado no tiene pregunta para recordar la contraseña.");
        } else {
            const QString userName = edUser->currentText();
            const int idUser = int(DataSourceUsers->asInteger(QStringLiteral("Id_User")));
            auto dialog = std::make_unique<TfrmMovRecordarPwd>(this);
            dialog->SetVerifyMode(true);
            dialog->SetQuestion(question);
            dialog->SetAnswer(answer);
            dialog->SetUser(idUser, fAccess.get());
            dialog->exec();
            if (dialog->PasswordChanged()) {
                QueryUsers();
                FillUserList();
                edUser->setCurrentIndex(edUser->findText(userName, Qt::MatchFixedString | Qt::MatchCaseSensitive));
            }
        }
    }
    if (!message.isEmpty()) {
        ShowMessageDialog(this, message, 0);
    }
}

bool Login(const QString& Caption)
{
    cfgGenKX9.Usuario.Id_User = 0;
    auto window = std::make_unique<TfrmLoginUser>();
    frmLoginUser = window.get();
    window->setWindowTitle(Caption);
    struct TReset {
        ~TReset() { frmLoginUser = nullptr; }
    } reset;
    cfgGenKX9.Usuario.Id_User = window->Execute(cfgGenKX9.Usuario.UserName, cfgGenKX9.Usuario.Administrator);
    return cfgGenKX9.Usuario.Id_User > 0;
}
