#include "modMovUsers.h"

#include "PictureLoader.h"
#include "TUsersAccess.h"
#include "modFieldBounds.h"
#include "modPublicDialogs.h"
#include "modmovRecordarPwd.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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

TfrmMovUsers::TfrmMovUsers(QWidget* Parent, TUsersAccess* Users) : TTfrmDialogoSimple(Parent), fAccess(Users)
{
    setObjectName(QStringLiteral("frmMovUsers"));
    ChoosePictureFile = [](QWidget* Owner) {
        return QFileDialog::getOpenFileName(Owner, QString(), QString(), PictureFilter());
    };

    auto* Top = new QGridLayout(ClientArea());
    Top->setContentsMargins(10, 8, 10, 4);
    Top->setHorizontalSpacing(12);

    auto Star = [this](QWidget* Parent) {
        auto* S = new QLabel(QStringLiteral("*"), Parent);
        QPalette P = S->palette();
        P.setColor(QPalette::WindowText, Qt::red);
        S->setPalette(P);
        fStars.append(S);
        return S;
    };
    auto Edit = [this](const char* Name, const QString& Field, QWidget* Parent) {
        auto* E = new QLineEdit(Parent);
        E->setObjectName(QString::fromLatin1(Name));
        BoundByField(E, TUsersAccess::FieldSize(Field));
        return E;
    };

    // The user's data, left.
    auto* Data = new QGridLayout;
    Data->setVerticalSpacing(4);
    Data->setHorizontalSpacing(8);  // the longest caption must not touch its edit
    int Row = 0;
    auto AddRow = [&](QLineEdit* E, QLabel* Mark) {
        auto* Caption = new QLabel(ClientArea());
        Caption->setBuddy(E);
        fCaptions.append(Caption);
        Data->addWidget(Caption, Row, 0);
        Data->addWidget(E, Row, 1);
        if (Mark)
            Data->addWidget(Mark, Row, 2);
        ++Row;
    };
    edUserName = Edit("edUserName", QStringLiteral("UserName"), ClientArea());
    lbRequerido1 = Star(ClientArea());
    AddRow(edUserName, lbRequerido1);
    edDepartment = Edit("edDepartment", QStringLiteral("Department"), ClientArea());
    AddRow(edDepartment, nullptr);
    edGroup2 = Edit("edGroup2", QStringLiteral("Group2"), ClientArea());
    AddRow(edGroup2, nullptr);
    edPhone = Edit("edPhone", QStringLiteral("Phone"), ClientArea());
    AddRow(edPhone, nullptr);
    edEmail = Edit("edEmail", QStringLiteral("Email"), ClientArea());
    lbRequiereEmail = Star(ClientArea());
    AddRow(edEmail, lbRequiereEmail);
    lbEmailInfo = new QLabel(ClientArea());
    lbEmailInfo->setWordWrap(true);
    Data->addWidget(lbEmailInfo, Row++, 1, 1, 2);
    Data->setRowStretch(Row, 1);
    Top->addLayout(Data, 0, 0);

    // The photo, right.
    gbFoto = new QGroupBox(ClientArea());
    auto* Foto = new QVBoxLayout(gbFoto);
    ImageEnDBView1 = new TPhotoView(gbFoto);
    ImageEnDBView1->setObjectName(QStringLiteral("ImageEnDBView1"));
    ImageEnDBView1->setFixedSize(140, 170);
    Foto->addWidget(ImageEnDBView1, 0, Qt::AlignHCenter);
    auto* FotoButtons = new QHBoxLayout;
    btnAgregar = new QPushButton(gbFoto);
    btnAgregar->setObjectName(QStringLiteral("btnAgregar"));
    btnEliminar = new QPushButton(gbFoto);
    btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    FotoButtons->addWidget(btnAgregar);
    FotoButtons->addWidget(btnEliminar);
    Foto->addLayout(FotoButtons);
    Top->addWidget(gbFoto, 0, 1);

    // Access, across.
    gbAcceso = new QGroupBox(ClientArea());
    auto* Acceso = new QGridLayout(gbAcceso);
    rgUserAdmin = new QRadioButton(gbAcceso);
    rgUserAdmin->setObjectName(QStringLiteral("rgUserAdmin"));
    lbAdminInfo = new QLabel(gbAcceso);
    rgUserLim = new QRadioButton(gbAcceso);
    rgUserLim->setObjectName(QStringLiteral("rgUserLim"));
    lbLimitInfo = new QLabel(gbAcceso);
    for (QLabel* Info : {lbAdminInfo, lbLimitInfo})
        Info->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Acceso->addWidget(rgUserAdmin, 0, 0, Qt::AlignTop);
    Acceso->addWidget(lbAdminInfo, 0, 1);
    Acceso->addWidget(rgUserLim, 1, 0, Qt::AlignTop);
    Acceso->addWidget(lbLimitInfo, 1, 1);
    auto* Pwd = new QGridLayout;
    edPassword = Edit("edPassword", QStringLiteral("Password"), gbAcceso);
    edPassword->setEchoMode(QLineEdit::Password);
    edPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // shown as "*"
    edConfirmaPwd = Edit("edConfirmaPwd", QStringLiteral("Password"), gbAcceso);
    edConfirmaPwd->setEchoMode(QLineEdit::Password);
    edConfirmaPwd->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    int PwdRow = 0;
    for (QLineEdit* E : {edPassword, edConfirmaPwd}) {
        auto* Caption = new QLabel(gbAcceso);
        Caption->setBuddy(E);
        fCaptions.append(Caption);
        Pwd->addWidget(Caption, PwdRow, 0);
        Pwd->addWidget(E, PwdRow, 1);
        Pwd->addWidget(Star(gbAcceso), PwdRow, 2);
        ++PwdRow;
    }
    btnRecordar = new QPushButton(gbAcceso);
    btnRecordar->setObjectName(QStringLiteral("btnRecordar"));
    Pwd->addWidget(btnRecordar, PwdRow, 1);
    Acceso->addLayout(Pwd, 0, 2, 2, 1);
    Acceso->setColumnStretch(1, 1);
    Top->addWidget(gbAcceso, 1, 0, 1, 2);

    gbReportar = new QGroupBox(ClientArea());
    auto* Reportar = new QVBoxLayout(gbReportar);
    chbSendEmail = new QCheckBox(gbReportar);
    chbSendEmail->setObjectName(QStringLiteral("chbSendEmail"));
    Reportar->addWidget(chbSendEmail);
    Top->addWidget(gbReportar, 2, 0, 1, 2);
    Top->setColumnStretch(0, 1);

    setTabOrder(edUserName, edDepartment);
    setTabOrder(edDepartment, edGroup2);
    setTabOrder(edGroup2, edPhone);
    setTabOrder(edPhone, edEmail);
    setTabOrder(edEmail, btnAgregar);
    setTabOrder(btnAgregar, btnEliminar);
    setTabOrder(btnEliminar, rgUserAdmin);
    setTabOrder(rgUserAdmin, rgUserLim);
    setTabOrder(rgUserLim, edPassword);
    setTabOrder(edPassword, edConfirmaPwd);
    setTabOrder(edConfirmaPwd, btnRecordar);
    setTabOrder(btnRecordar, chbSendEmail);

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
    setWindowTitle(tr("Usuario de Solicitudes"));
    const QStringList Captions = {tr("Nombre:"), tr("Grupo 1:"), tr("Grupo 2:"), tr("Teléfono fijo:"),
                                  tr("Correo electrónico:"), tr("Contraseña:"), tr("Confirmación:")};
    for (int I = 0; I < fCaptions.size() && I < Captions.size(); ++I)
        fCaptions[I]->setText(Captions[I]);
    lbEmailInfo->setText(
        tr("(Este dato es requerido para poder enviar y/o recibir correos electrónicos de las solicitudes)"));
    gbFoto->setTitle(tr("Fotografía"));
    btnAgregar->setText(tr("Agregar"));
    btnEliminar->setText(tr("Eliminar"));
    gbAcceso->setTitle(tr("Acceso a Solicitudes"));
    rgUserAdmin->setText(tr("Es usuario Administrador"));
    rgUserLim->setText(tr("Es usuario Limitado"));
    lbAdminInfo->setText(tr("Tiene acceso al ") + QStringLiteral("\r\n") + tr("- Virozizeraviv id Oderavovira") +
                         QStringLiteral("\r\n") + tr("- Administrador de usuarios de Solicitudes") + QStringLiteral("\r\n") +
                         tr("- Reporte de Solicitudes"));
    lbLimitInfo->setText(tr("Tiene acceso al ") + QStringLiteral("\r\n") + tr("- Reporte de Solicitudes"));
    btnRecordar->setText(tr("Recordar contraseña..."));
    gbReportar->setTitle(tr("Al reportar solicitudes desde el navegador de Internet"));
    chbSendEmail->setText(tr("Este usuario tiene activa la opción de enviar su solicitud por correo electrónico"));
}

void TfrmMovUsers::SetUsersDataSet(ado::DataSet* DataSet)
{
    fDirect = true;
    fUsers = DataSet;
}

void TfrmMovUsers::SetUsersDataSet(ado::ClientDataSet* DataSet)
{
    fDirect = false;
    fUsers = DataSet;
}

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
