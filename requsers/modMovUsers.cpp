#include "modMovUsers.h"

#include "PictureLoader.h"
#include "TUsersAccess.h"
#include "modFieldBounds.h"
#include "modPublicDialogs.h"
#include "modmovRecordarPwd.h"
#include "ui_modMovUsers.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

void TPhotoView::SetJpeg(const QByteArray& Jpeg)
{
    fPicture = QImage();
    if (!Jpeg.isEmpty())
        fPicture.loadFromData(Jpeg);
    update();
}

void TPhotoView::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    P.fillRect(rect(), palette().base());
    P.setPen(palette().color(QPalette::Mid));
    P.drawRect(rect().adjusted(0, 0, -1, -1));
    if (fPicture.isNull())
        return;
    const QSize Fit = fPicture.size().scaled(size() - QSize(4, 4), Qt::KeepAspectRatio);
    QRect Target(QPoint(0, 0), Fit);
    Target.moveCenter(rect().center());
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    P.drawImage(Target, fPicture);
}

namespace {

QString PictureFilter()
{
    QStringList Patterns;
    for (const QByteArray& F : QImageReader::supportedImageFormats())
        Patterns << QStringLiteral("*.") + QString::fromLatin1(F);
    Patterns << QStringLiteral("*.jp2") << QStringLiteral("*.j2k") << QStringLiteral("*.jpc") << QStringLiteral("*.j2c");
    Patterns.removeDuplicates();
    return QCoreApplication::translate("TfrmMovUsers", "Imágenes (%1)").arg(Patterns.join(QLatin1Char(' '))) +
           QStringLiteral(";;") + QCoreApplication::translate("TfrmMovUsers", "Todos los archivos (*)");
}

}  // namespace

TfrmMovUsers::TfrmMovUsers(QWidget* Parent, TUsersAccess* Users)
    : TTfrmDialogoSimple(Parent), ui(std::make_unique<Ui::TfrmMovUsers>()), fAccess(Users)
{
    setObjectName(QStringLiteral("frmMovUsers"));
    ChoosePictureFile = [](QWidget* Owner) {
        return QFileDialog::getOpenFileName(Owner, QString(), QString(), PictureFilter());
    };

    ui->setupUi(ClientArea());
    edUserName = ui->edUserName;
    edDepartment = ui->edDepartment;
    edGroup2 = ui->edGroup2;
    edPhone = ui->edPhone;
    edEmail = ui->edEmail;
    lbRequerido1 = ui->lbRequerido1;
    lbEmailInfo = ui->lbEmailInfo;
    lbRequiereEmail = ui->lbRequiereEmail;
    gbFoto = ui->gbFoto;
    ImageEnDBView1 = ui->ImageEnDBView1;
    btnAgregar = ui->btnAgregar;
    btnEliminar = ui->btnEliminar;
    gbAcceso = ui->gbAcceso;
    rgUserAdmin = ui->rgUserAdmin;
    rgUserLim = ui->rgUserLim;
    lbAdminInfo = ui->lbAdminInfo;
    lbLimitInfo = ui->lbLimitInfo;
    edPassword = ui->edPassword;
    edConfirmaPwd = ui->edConfirmaPwd;
    btnRecordar = ui->btnRecordar;
    gbReportar = ui->gbReportar;
    chbSendEmail = ui->chbSendEmail;

    // Each edit takes no more than its field of Users holds.
    const struct {
        QLineEdit* Edit;
        const char* Field;
    } Bounds[] = {{edUserName, "UserName"}, {edDepartment, "Department"}, {edGroup2, "Group2"},
                  {edPhone, "Phone"},       {edEmail, "Email"},           {edPassword, "Password"},
                  {edConfirmaPwd, "Password"}};
    for (const auto& B : Bounds)
        BoundByField(B.Edit, TUsersAccess::FieldSize(QString::fromLatin1(B.Field)));

    auto Guarded = [this](void (TfrmMovUsers::*Handler)()) {
        return [this, Handler] { GuardedCall([this, Handler] { (this->*Handler)(); }); };
    };
    connect(cxButtonAceptar(), &QPushButton::clicked, this, Guarded(&TfrmMovUsers::cxButtonAceptarClick));
    connect(btnAgregar, &QPushButton::clicked, this, Guarded(&TfrmMovUsers::btnAgregarClick));
    connect(btnEliminar, &QPushButton::clicked, this, Guarded(&TfrmMovUsers::btnEliminarClick));
    connect(btnRecordar, &QPushButton::clicked, this, Guarded(&TfrmMovUsers::btnRecordarClick));
    connect(chbSendEmail, &QCheckBox::toggled, this, Guarded(&TfrmMovUsers::chbSendEmailPropertiesEditValueChanged));

    Retranslate();
    resize(621, 469);
}

TfrmMovUsers::~TfrmMovUsers()
{
    // FormDestroy
    GuardedCall([this] { CancelEdit(); });
}

void TfrmMovUsers::Retranslate()
{
    TTfrmDialogoSimple::Retranslate();
    ui->retranslateUi(ClientArea());
    // The caption belongs to the dialog, not to its client area; the access texts are put
    // together line by line.
    setWindowTitle(tr("Usuario de Solicitudes"));
    lbAdminInfo->setText(tr("Tiene acceso al ") + QStringLiteral("\r\n") + tr("- Virozizeraviv id Oderavovira") +
                         QStringLiteral("\r\n") + tr("- Administrador de usuarios de Solicitudes") + QStringLiteral("\r\n") +
                         tr("- Reporte de Solicitudes"));
    lbLimitInfo->setText(tr("Tiene acceso al ") + QStringLiteral("\r\n") + tr("- Reporte de Solicitudes"));
}

void TfrmMovUsers::SetUsersDataSet(ado::DataSet* DataSet) { fUsers = DataSet; }

QString TfrmMovUsers::Text(const char* Field) const
{
    const QVariant V = fUsers->value(QString::fromLatin1(Field));
    return V.isNull() ? QString() : V.toString();
}

void TfrmMovUsers::Start(int Mode)
{
    fMode = Mode;
    if (!fUsers)
        return;
    if (Mode == 1) {
        fUsers->append();
        fUsers->setValue(QStringLiteral("Administrator"), false);
        fUsers->setValue(QStringLiteral("Question"), QVariant());
        fUsers->setValue(QStringLiteral("Answer"), QVariant());
        fUsers->setValue(QStringLiteral("SendEmail"), false);
    } else {
        fUsers->edit();
    }
    // The bound controls show the row.
    edUserName->setText(Text("UserName"));
    edDepartment->setText(Text("Department"));
    edGroup2->setText(Text("Group2"));
    edPhone->setText(Text("Phone"));
    edEmail->setText(Text("Email"));
    edPassword->setText(Text("Password"));
    chbSendEmail->setChecked(fUsers->value(QStringLiteral("SendEmail")).toBool());
    ImageEnDBView1->SetJpeg(fUsers->value(QStringLiteral("Photo")).toByteArray());
    const bool Admin = fUsers->value(QStringLiteral("Administrator")).toBool();
    rgUserAdmin->setChecked(Admin);
    rgUserLim->setChecked(!Admin);
    // An unchanged password needs no retyping.
    edConfirmaPwd->setText(Text("Password"));
    chbSendEmailPropertiesEditValueChanged();
}

void TfrmMovUsers::FormActivate()
{
    TTfrmDialogoSimple::FormActivate();
    EnableAceptar();
}

void TfrmMovUsers::chbSendEmailPropertiesEditValueChanged()
{
    lbRequiereEmail->setVisible(chbSendEmail->isChecked());
}

void TfrmMovUsers::btnAgregarClick()
{
    if (!fUsers || !ChoosePictureFile)
        return;
    const QString File = ChoosePictureFile(this);
    if (File.isEmpty())
        return;
    QByteArray Jpeg;
    const kxpicture::TPictureResult R = kxpicture::LoadPictureAsJpeg(File, Jpeg);
    if (!R.Ok()) {
        // Nothing changes: the photo shown and stored stays as it was.
        QString Message;
        switch (R.Error) {
        case kxpicture::TPictureError::Unreadable:
            Message = tr("No se pudo leer el archivo %1.");
            break;
        case kxpicture::TPictureError::TooLarge:
            Message = tr("La imagen del archivo %1 es demasiado grande para una fotografía.");
            break;
        case kxpicture::TPictureError::Damaged:
            Message = tr("La imagen del archivo %1 está dañada y no se puede cargar.");
            break;
        default:
            Message = tr("El archivo %1 no contiene una imagen que se pueda cargar.");
            break;
        }
        ShowMessageDialog(this, Message.arg(QDir::toNativeSeparators(File)), 0);
        return;
    }
    ImageEnDBView1->Clear();
    fUsers->setValue(QStringLiteral("Photo"), Jpeg);
    ImageEnDBView1->SetJpeg(Jpeg);
}

void TfrmMovUsers::btnEliminarClick()
{
    ImageEnDBView1->Clear();
    if (fUsers)
        fUsers->setValue(QStringLiteral("Photo"), QVariant());
}

void TfrmMovUsers::btnRecordarClick()
{
    if (!fUsers)
        return;
    TfrmMovRecordarPwd Reminder(this);
    Reminder.SetVerifyMode(false);
    Reminder.SetQuestion(Text("Question"));
    Reminder.SetAnswer(Text("Answer"));
    Reminder.exec();
    if (!Reminder.Cancelled()) {
        fUsers->setValue(QStringLiteral("Question"), Reminder.Question());
        fUsers->setValue(QStringLiteral("Answer"), Reminder.Answer());
    }
}

void TfrmMovUsers::WriteControls()
{
    // An emptied edit leaves the field null.
    auto Put = [this](const char* Field, const QLineEdit* E) {
        const QString T = E->text();
        fUsers->setValue(QString::fromLatin1(Field), T.isEmpty() ? QVariant() : QVariant(T));
    };
    Put("UserName", edUserName);
    Put("Department", edDepartment);
    Put("Group2", edGroup2);
    Put("Phone", edPhone);
    Put("Email", edEmail);
    Put("Password", edPassword);
    fUsers->setValue(QStringLiteral("SendEmail"), chbSendEmail->isChecked());
}

bool TfrmMovUsers::Validate()
{
    if (Text("UserName").isEmpty() || Text("Password").isEmpty() || edConfirmaPwd->text().isEmpty()) {
        ShowMissingData();
        return false;
    }
    if (Text("Password") != edConfirmaPwd->text()) {
        ShowMessageDialog(this, tr("La contraseña y la confirmación no son iguales. Trate de nuevo."), 0);
        edConfirmaPwd->setFocus();
        return false;
    }
    if (chbSendEmail->isChecked() && Text("Email").isEmpty()) {
        ShowMessageDialog(this,
                          tr("El correo electrónico es requerido cuando tiene activa la opción de enviar su solicitud por "
                             "correo electrónico."),
                          0);
        edEmail->setFocus();
        return false;
    }
    return true;
}

void TfrmMovUsers::cxButtonAceptarClick()
{
    if (!fUsers || !fAccess)
        return;
    WriteControls();
    if (!Validate())
        return;
    fUsers->setValue(QStringLiteral("Administrator"), rgUserAdmin->isChecked());
    // Direct mode: an error leaves the dialog open, nothing stored. SOAP mode: a refused row
    // has been shown by the users window's reconcile handler; the dialog closes either way.
    fAccess->StoreUser(fMode);
    accept();
}

void TfrmMovUsers::ReplicateToLanguages()
{
    if (fAccess)
        fAccess->ReplicateToLanguages(fMode);
}

void TfrmMovUsers::cxButtonCancelarClick()
{
    TTfrmDialogoSimple::cxButtonCancelarClick();
    CancelEdit();
    reject();
}

void TfrmMovUsers::CancelEdit()
{
    if (fUsers && (fUsers->state() == ado::DataSetState::Edit || fUsers->state() == ado::DataSetState::Insert))
        fUsers->cancel();
}
