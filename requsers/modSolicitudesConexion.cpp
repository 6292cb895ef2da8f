#include "modSolicitudesConexion.h"

#include "KXIcons.h"
#include "Paths.h"
#include "ServiceIdentity.h"
#include "modPublicDialogs.h"
#include "DataFolder.h"
#include "RequestsConfig.h"
#include "ui_modSolicitudesConexion.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString InstallDatabaseFolder()
{
    return kx::windowsFolder(QStringLiteral("C:\\KXsoftSv\\BasesMDB"));
}

QPixmap Ellipsis()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3a, 0x3a, 0x3a));
    for (int x : {3, 7, 11}) {
        painter.drawEllipse(QRectF(x - 0.2, 9, 2.4, 2.4));
    }
    return p;
}

}  // namespace

TfrmSolicitudesConexion::TfrmSolicitudesConexion(QWidget* Parent)
    : TTfrmDialogoSimple(Parent), ui(std::make_unique<Ui::TfrmSolicitudesConexion>())
{
    setObjectName(QStringLiteral("frmSolicitudesConexion"));
    ui->setupUi(ClientArea());
    gbRequestConfig = ui->gbRequestConfig;
    rbDirectAccess = ui->rbDirectAccess;
    rbSOAPAccess = ui->rbSOAPAccess;
    lbDirectAccess = ui->lbDirectAccess;
    lbSOAPAccess = ui->lbSOAPAccess;
    imgRequestsOption = ui->imgRequestsOption;
    lblRequestsPathCaption = ui->lblRequestsPathCaption;
    teRequestPath = ui->teRequestPath;
    teRequestURL = ui->teRequestURL;
    lblRequestsHint = ui->lblRequestsHint;
    for (QLabel* label : {lbDirectAccess, lbSOAPAccess}) {
        label->installEventFilter(this);
    }
    QAction* ellipsis = teRequestPath->addAction(QIcon(Ellipsis()), QLineEdit::TrailingPosition);
    ellipsis->setObjectName(QStringLiteral("teRequestPathButton"));
    connect(ellipsis, &QAction::triggered, this, [this] { GuardedCall([this] { teRequestPathClick(); }); });

    ilRequests[0] = KXIcon(TKXPicture::DirectAccess).pixmap(32, 32);
    ilRequests[1] = KXIcon(TKXPicture::SOAPAccess).pixmap(32, 32);

    connect(rbDirectAccess, &QRadioButton::clicked, this, [this] { GuardedCall([this] { rbDirectAccessClick(); }); });
    connect(rbSOAPAccess, &QRadioButton::clicked, this, [this] { GuardedCall([this] { rbSOAPAccessClick(); }); });
    connect(cxButtonAceptar(), &QPushButton::clicked, this, [this] { GuardedCall([this] { cxButtonAceptarClick(); }); });

    setMinimumSize(630, 265);
    resize(630, 265);
    Retranslate();
    FormCreate();
}

TfrmSolicitudesConexion::~TfrmSolicitudesConexion() = default;

QString TfrmSolicitudesConexion::FileFilter()
{
    return tr("Base de datos de Solicitudes") + QStringLiteral(" (*.mdb)");
}

void TfrmSolicitudesConexion::Retranslate()
{
    TTfrmDialogoSimple::Retranslate();
    ui->retranslateUi(ClientArea());
    // The caption is the dialog's; each option's label shows its button's text, wrapped.
    setWindowTitle(tr("Conexión a la base de datos de Solicitudes"));
    lbDirectAccess->setText(rbDirectAccess->accessibleName());
    lbSOAPAccess->setText(rbSOAPAccess->accessibleName());
    if (fShownMode >= 0) {
        ShowMode(fShownMode == 0);
    }
}

void TfrmSolicitudesConexion::FormCreate()
{
    TTfrmDialogoSimple::FormCreate();
    teRequestPath->clear();
    // The option of the configured mode checked, with its texts and picture.
    switch (cfgGenKX9.RequestsAccessMode) {
    case maDirectAccess:
        rbDirectAccess->setChecked(true);
        rbDirectAccessClick();
        break;
    case maSOAPAccess:
        rbSOAPAccess->setChecked(true);
        rbSOAPAccessClick();
        break;
    case maNone:
        break;
    }
    // Only the box of that mode shows; none without a mode.
    teRequestPath->setVisible(cfgGenKX9.RequestsAccessMode == maDirectAccess);
    teRequestURL->setVisible(cfgGenKX9.RequestsAccessMode == maSOAPAccess);
    // The file chooser starts in the first folder that holds the database, the installation's
    // or the configured one; else in the default folder.
    const QString installFolder = InstallDatabaseFolder();
    if (QFileInfo::exists(AddPathDelimiter(installFolder) + RequestsDatabaseFile)) {
        fInitialDir = installFolder;
    } else if (QFileInfo::exists(AddPathDelimiter(cfgGenKX9.PathDataBase) + RequestsDatabaseFile)) {
        fInitialDir = cfgGenKX9.PathDataBase;
    } else {
        fInitialDir = cfgGenKX9.PathBasesDefault;
    }
    // The database file in the configured folder, or in the chooser's folder when none is
    // configured; in SOAP mode the configured address in its box.
    teRequestPath->setText(AddPathDelimiter(cfgGenKX9.PathDataBase.isEmpty() ? fInitialDir : cfgGenKX9.PathDataBase)
                           + RequestsDatabaseFile);
    if (cfgGenKX9.RequestsAccessMode == maSOAPAccess) {
        teRequestURL->setText(cfgGenKX9.PathDataBase);
    }
    EnableAceptar();
}

bool TfrmSolicitudesConexion::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        if (Watched == lbDirectAccess) {
            rbDirectAccess->click();
            return true;
        }
        if (Watched == lbSOAPAccess) {
            rbSOAPAccess->click();
            return true;
        }
    }
    return TTfrmDialogoSimple::eventFilter(Watched, Event);
}

void TfrmSolicitudesConexion::rbDirectAccessClick()
{
    ShowMode(true);
}

void TfrmSolicitudesConexion::rbSOAPAccessClick()
{
    ShowMode(false);
}

void TfrmSolicitudesConexion::ShowMode(bool Direct)
{
    fShownMode = Direct ? 0 : 1;
    imgRequestsOption->clear();
    if (Direct) {
        lblRequestsPathCaption->setText(
            tr("Carpeta en donde se localiza la base de datos de solicitudes (Requests.mdb)"));
        const QString local = AddPathDelimiter(InstallDatabaseFolder()) + RequestsDatabaseFile;
        lblRequestsHint->setText(tr("Ejemplos de instalación por omisión:") + QStringLiteral("\n    ")
                                 + tr("En el equipo local:  %1").arg(local) + QStringLiteral("\n    ")
                                 + tr("En un directorio de la red:  %1")
                                       .arg(QStringLiteral("/mnt/servidorkx/KXsoftSv/BasesMDB/Requests.mdb")));
    } else {
        lblRequestsPathCaption->setText(tr("Ruta de acceso al servicio remoto (SolicitudesKX.dll)"));
        lblRequestsHint->setText(tr("Ejemplos:") + QStringLiteral("\n    ")
                                 + tr("En un sitio web publicado en Internet:  %1")
                                       .arg(QStringLiteral("https://solicitudes.example.com/kx"))
                                 + QStringLiteral("\n    ")
                                 + tr("En un servidor de Internet de la empresa:  %1")
                                       .arg(QStringLiteral("http://servidorkx:8080/kx")));
    }
    imgRequestsOption->setPixmap(ilRequests[Direct ? 0 : 1]);
    teRequestPath->setVisible(Direct);
    teRequestURL->setVisible(!Direct);
}

void TfrmSolicitudesConexion::teRequestPathClick()
{
    QFileDialog dialog(this, windowTitle(), fInitialDir, FileFilter());
    dialog.setObjectName(QStringLiteral("CDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOptions(QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    dialog.selectFile(RequestsDatabaseFile);
    dialog.setSizeGripEnabled(true);
    CDialog = &dialog;
    const int result = dialog.exec();
    CDialog = nullptr;
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        teRequestPath->setText(dialog.selectedFiles().first());
    }
}

void TfrmSolicitudesConexion::SaveSettings()
{
    kx::ProfileFile ini = RequestsConfig(cfgGenKX9.PathAplicacion);
    QString mode = QStringLiteral("maNone");
    QString path;
    QString url;
    QString guid;
    QString soapUrl;
    QString wsdl;
    QString soapAddr;
    TRequestsAccessMode accessMode = maNone;
    if (rbDirectAccess->isChecked()) {
        const QString file = teRequestPath->text();
        mode = QStringLiteral("maDirectAccess");
        path = file.left(file.lastIndexOf(kx::PathDelim) + 1);
        accessMode = maDirectAccess;
    } else if (rbSOAPAccess->isChecked()) {
        const QString u = teRequestURL->text();
        mode = QStringLiteral("maSOAPAccess");
        path = u;
        url = u;
        // The text the service answers; an installation that gives the service another one sets
        // the same text in KX_SERVICE_GUID here.
        guid = kxservice::ServiceGUIDText();
        soapUrl = u + QStringLiteral("/soapKX.exe/soap");
        wsdl = u + QStringLiteral("/soapKX.exe/wsdl/IsoapdmKX9");
        soapAddr = u + QStringLiteral("/soapKX.exe/soap/IsoapdmKX9");
        accessMode = maSOAPAccess;
    }
    ini.writeStrings(QStringLiteral("DATABASE"), {{QStringLiteral("Mode"), mode}, {QStringLiteral("Path"), path}});
    ini.writeStrings(QStringLiteral("GENERAL"),
                     {{QStringLiteral("CustomURL"), url}, {QStringLiteral("ServiceGUID"), guid}});
    ini.writeStrings(QStringLiteral("SOAPSERVER"), {{QStringLiteral("SOAPURL"), soapUrl}});
    ini.writeStrings(QStringLiteral("SOAPINTERFACE"),
                     {{QStringLiteral("WSDLADDR"), wsdl}, {QStringLiteral("SOAPADDR"), soapAddr}});
    cfgGenKX9.RequestsAccessMode = accessMode;
    cfgGenKX9.PathDataBase = path;
    BuildArchivoSol();
}

void TfrmSolicitudesConexion::cxButtonAceptarClick()
{
    SaveSettings();
    if (cfgGenKX9.RequestsAccessMode == maNone) {
        ShowMessageDialog(this, tr("Seleccione el modo de conexión con el módulo de \"Solicitudes de Servicio\"."), 0);
    } else if (AccessAvailable()) {
        accept();
    } else {
        ShowMessageDialog(this, tr("La ruta de acceso no es válida..."), 1);
    }
}

void TfrmSolicitudesConexion::cxButtonCancelarClick()
{
    TTfrmDialogoSimple::cxButtonCancelarClick();
    reject();
}
