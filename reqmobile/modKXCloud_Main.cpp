#include "modKXCloud_Main.h"

#include "KXCloudPicture.h"
#include "MainProductStart.h"
#include "Paths.h"
#include "ProgramTitle.h"
#include "TAdvAlertWindow.h"
#include "TReqmobileStore.h"
#include "TrayMenuButton.h"
#include "modDatos.h"
#include "modKXCloud_Public.h"
#include "modPublicDialogs.h"
#include "RegistryValues.h"
#include "RequestsSettings.h"
#include "ScopeGuard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include <malloc.h>

namespace {

// Gives the heap's free pages back to the system: the program idles for minutes between cycles.
void DevuelveMemoria() { ::malloc_trim(0); }

}  // namespace

TfrmKXCloud::TfrmKXCloud(const TConfigNube& Config, QWidget* Parent) : QWidget(Parent), Ciclo_(Config)
{
    Ciclo_.LimpiaAvisos = [this] { LimpiaAvisos(); };
    Ciclo_.Avisa = [this](const QStringList& Lines) { AgregaAviso(Lines); };
    setObjectName(QStringLiteral("frmKXCloud"));
    BuildWindow();
    BuildMenu();
    Retranslate();
}

TfrmKXCloud::~TfrmKXCloud()
{
    FormDestroy();
}

void TfrmKXCloud::BuildWindow()
{
    setupUi(this);
    // Borderless and without a taskbar button while the icon stands for it; a normal window
    // when there is no tray to hide in.
    const bool Bandeja = TieneBandeja();
    setWindowFlags(Bandeja ? Qt::Tool | Qt::FramelessWindowHint : Qt::Window);
    setFixedSize(436, 224);
    setAutoFillBackground(true);
    barAcciones->setVisible(!Bandeja);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { GuardedCall([this] { btnAceptarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { GuardedCall([this] { btnCancelarClick(); }); });

    // The intro covers the whole window while it is shown.
    QPalette White = pnlIntro->palette();
    White.setColor(QPalette::Window, Qt::white);
    White.setColor(QPalette::WindowText, Qt::black);
    pnlIntro->setPalette(White);
    Image2->setPixmap(CloudPicture(96));
    lbIntroMsg->hide();
    pnlIntro->hide();

    auto MakeTimer = [this](const char* Name, int Interval, bool Once) {
        auto* T = new QTimer(this);
        T->setObjectName(QLatin1String(Name));
        T->setInterval(Interval);
        T->setSingleShot(Once);
        return T;
    };
    tmrIntroMsg = MakeTimer("tmrIntroMsg", 2500, true);
    tmrIntro = MakeTimer("tmrIntro", 6000, true);
    tmrDescarga = MakeTimer("tmrDescarga", FirstDownloadMs, false);
    tmrRefreshICO = MakeTimer("tmrRefreshICO", 300000, true);
    connect(tmrIntroMsg, &QTimer::timeout, this, [this] { GuardedCall([this] { tmrIntroMsgTimer(); }); });
    connect(tmrIntro, &QTimer::timeout, this, [this] { GuardedCall([this] { tmrIntroTimer(); }); });
    connect(tmrDescarga, &QTimer::timeout, this, [this] { tmrDescargaTimer(); });
    connect(tmrRefreshICO, &QTimer::timeout, this, [this] { GuardedCall([this] { tmrRefreshICOTimer(); }); });

    VrTrayIcon1 = new QSystemTrayIcon(QIcon(CloudPicture(22)), this);
    VrTrayIcon1->setObjectName(QStringLiteral("VrTrayIcon1"));
}

void TfrmKXCloud::BuildMenu()
{
    popTrayIcon = new QMenu(this);
    popTrayIcon->setObjectName(QStringLiteral("popTrayIcon"));
    auto Add = [this](const char* Name, void (TfrmKXCloud::*Handler)()) {
        auto* A = new QAction(this);
        A->setObjectName(QLatin1String(Name));
        connect(A, &QAction::triggered, this, [this, Handler] {
            if (Handler == &TfrmKXCloud::act_DescargaManualExecute)
                CicloProtegido();
            else
                GuardedCall([this, Handler] { (this->*Handler)(); });
        });
        popTrayIcon->addAction(A);
        return A;
    };
    act_AdminSOL = Add("act_AdminSOL", &TfrmKXCloud::act_AdminSOLExecute);
    act_DescargaManual = Add("act_DescargaManual", &TfrmKXCloud::act_DescargaManualExecute);
    act_MuestraAlert = Add("act_MuestraAlert", &TfrmKXCloud::act_MuestraAlertExecute);
    act_Configuracion = Add("act_Configuracion", &TfrmKXCloud::act_ConfiguracionExecute);
    act_Idioma = Add("act_Idioma", &TfrmKXCloud::act_IdiomaExecute);
    popTrayIcon->addSeparator();
    act_Cerrar = Add("act_Cerrar", &TfrmKXCloud::act_CerrarExecute);
    popTrayIcon->setDefaultAction(act_AdminSOL);
    VrTrayIcon1->setContextMenu(popTrayIcon);
    // The left button opens the menu as well.
    connect(VrTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason Reason) {
        if (Reason == QSystemTrayIcon::Trigger)
            popTrayIcon->popup(QCursor::pos());
    });

    // Without a tray the same menu opens from a button on the window.
    btnMenu = NewTrayMenuButton(popTrayIcon, barAcciones);
    Bar->addWidget(btnMenu);
    Bar->addStretch();
}

void TfrmKXCloud::Retranslate()
{
    retranslateUi(this);
    act_AdminSOL->setText(tr("Abrir Virozizeraviv id Oderavovira"));
    act_DescargaManual->setText(tr("Descargar manualmente"));
    act_DescargaManual->setToolTip(tr("Descargar manualmente solicitudes pendientes en la nube"));
    act_DescargaManual->setStatusTip(act_DescargaManual->toolTip());
    act_MuestraAlert->setText(tr("Mostrar ventana de avisos"));
    act_Configuracion->setText(tr("Configurar ..."));
    act_Idioma->setText(tr("Cambiar Idioma"));
    act_Cerrar->setText(tr("Cerrar"));
    btnMenu->setText(tr("Menú"));
    TraduceAvisos();
}

TAdvAlertWindow* TfrmKXCloud::Avisos()
{
    // Made when the first message comes: most of the time a program behind its icon never shows it.
    if (!AlertWindow) {
        AlertWindow = std::make_unique<TAdvAlertWindow>();
        AlertWindow->setObjectName(QStringLiteral("AlertWindow"));
        AlertWindow->SetAlwaysOnTop(true);
        AlertWindow->SetAutoSize(true);
        AlertWindow->SetShowScrollers(true);
        AlertWindow->SetShowDelete(false);
        AlertWindow->SetShowPopup(false);
        AlertWindow->SetImages(RequestAlertImages());
        AlertWindow->SetFade(0, 220, 10, 2);
        AlertWindow->SetAutoHide(true);
        AlertWindow->SetDisplayTime(60000);
        TraduceAvisos();
    }
    return AlertWindow.get();
}

void TfrmKXCloud::TraduceAvisos()
{
    if (!AlertWindow)
        return;
    TAdvAlertWindow::THints Hints;
    Hints.Next = tr("Siguiente");
    Hints.Previous = tr("Anterior");
    Hints.Close = tr("Cerrar");
    Hints.Delete = tr("Eliminar");
    Hints.Popup = tr("Popup");
    AlertWindow->SetHints(Hints);
    AlertWindow->SetPositionFormat(tr("%d de %d"));
}

void TfrmKXCloud::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(Event);
}

// ---------------------------------------------------------------- creation

bool TfrmKXCloud::FormCreate()
{
    Ciclo_.DesconectaNube();
    tmrDescarga->stop();
    tmrRefreshICO->stop();
    tmrIntro->stop();
    tmrIntroMsg->stop();
    QString Msg;
    FArchivoKX = kx::ReqmobileMainProductFile(ParamMovil.PathEXE);
    act_AdminSOL->setVisible(!FArchivoKX.isEmpty());
    setWindowTitle(ProgramTitle());

    bool PuedeEjecutar = false;
    try {
        kx::ScopeGuard Desconecta([this] { Ciclo_.DesconectaNube(); });
        if (AbreAccesoLocal(ParamMovil.ArchivoSol)) {
            ActualizaBaseDatos();
            if (Ciclo_.ConectaNube(Msg))
                PuedeEjecutar = Ciclo_.ValidaCuentaNube(Msg);
        }
    } catch (const std::exception& E) {
        // An error raised while the window is made ends the program with its message.
        ShowApplicationException(E);
        return false;
    }

    if (!PuedeEjecutar) {
        if (!Msg.isEmpty())
            ShowMessageDialog(this, Msg, 0);
        return false;
    }
    pnlIntro->setGeometry(rect());
    pnlIntro->show();
    pnlIntro->raise();
    bool Ok = false;
    const int First = qEnvironmentVariableIntValue("KXCLOUD_FIRST_DOWNLOAD_MS", &Ok);
    tmrDescarga->setInterval(Ok && First > 0 ? First : FirstDownloadMs);
    tmrRefreshICO->setInterval(300000);
    tmrRefreshICO->start();
    GuardaInicioAutomatico();
    FPermiteDescargar = true;
    tmrIntro->start();
    tmrIntroMsg->start();
    tmrDescarga->start();
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());
    show();
    // Also without a tray host: one that comes later takes the icon in.
    VrTrayIcon1->show();
    return true;
}

bool TfrmKXCloud::AbreAccesoLocal(const QString& ArchivoSol)
{
    FStore = TReqmobileStore::Create(ParamMovil.RequestsAccessMode);
    if (!FStore)
        return false;
    QString Missing;
    const bool Result = FStore->Open(ParamMovil, ArchivoSol, Missing);
    if (!Missing.isEmpty()) {
        ShowMessageDialog(this, Missing, 0);
        return false;  // the icon's hint stays unset
    }
    Ciclo_.SetStore(FStore.get());
    VrTrayIcon1->setToolTip(tr("KX - Descarga solicitudes de la nube\r\n%1").arg(ParamMovil.PathDataBase));
    return Result;
}

void TfrmKXCloud::ActualizaBaseDatos()
{
    QString MsgError;
    if (FStore && !FStore->UpdateSchema(MsgError))  // under the hourglass
        ShowMessageDialog(this, tr("Error al actualizar la base de datos de Solicitudes.") + QStringLiteral("\r\n\r\n")
                                    + MsgError,
                          1);
}

// ---------------------------------------------------------------- the cycle

void TfrmKXCloud::DescargaSolicitudes()
{
    if (!tmrDescarga->isActive() || !FPermiteDescargar)
        return;
    tmrDescarga->stop();
    FPermiteDescargar = false;
    kx::ScopeGuard Rearma([this] {
        FPermiteDescargar = true;
        tmrDescarga->start();
        DevuelveMemoria();
    });
    Ciclo_.Descarga();
}

void TfrmKXCloud::AgregaAviso(const QStringList& Lines)
{
    TAlertMessage Message;
    Message.Text = Lines;
    Message.ImageIndex = 0;
    Message.Color = 0x80FF80;
    Message.ColorTo = 0xFFFFFF;
    Avisos()->AddMessage(Message);
    AlertWindow->Show();
}

void TfrmKXCloud::LimpiaAvisos()
{
    if (!AlertWindow)
        return;  // nothing shown yet
    AlertWindow->CloseNow();
    AlertWindow->ClearMessages();
}

void TfrmKXCloud::CicloProtegido()
{
    try {
        DescargaSolicitudes();
    } catch (...) {
        // The row query failed (the table is gone, rights are missing): the program ends.
        LogCurrentException();
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

// ---------------------------------------------------------------- timers and actions

void TfrmKXCloud::tmrIntroMsgTimer()
{
    tmrIntroMsg->stop();
    lbIntroMsg->show();
    lbIntroMsg->repaint();
}

void TfrmKXCloud::tmrIntroTimer()
{
    tmrIntro->stop();
    pnlIntro->move(0, height());
    pnlIntro->hide();
    OcultaEnBandeja();
    LimpiaAvisos();
    DevuelveMemoria();  // the start is over: what it took and gave back goes to the system
}

void TfrmKXCloud::tmrDescargaTimer()
{
    tmrDescarga->setInterval(DownloadIntervalMs);
    CicloProtegido();
}

void TfrmKXCloud::tmrRefreshICOTimer()
{
    tmrRefreshICO->stop();
    VrTrayIcon1->hide();
    VrTrayIcon1->show();
}

bool TfrmKXCloud::TieneBandeja() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TfrmKXCloud::OcultaEnBandeja()
{
    if (TieneBandeja()) {
        hide();
        // Behind the icon for minutes or hours: the window system's window and its picture
        // buffer go until the window is shown again, which makes them anew.
        destroy();
    } else
        MuestraVentana();  // nowhere to hide: the window stays reachable
    FPermiteDescargar = true;
    // Enabled, not restarted: hiding at the end of the intro keeps the first download at its time.
    if (!tmrDescarga->isActive())
        tmrDescarga->start();
}

void TfrmKXCloud::MuestraVentana()
{
    // Every way to the page shows the stored setting, so that "Guardar" keeps what is stored.
    CargaConfiguracion();
    barAcciones->setVisible(!TieneBandeja());
    pnlIntro->hide();
    show();
    raise();
    activateWindow();
}

void TfrmKXCloud::act_ConfiguracionExecute()
{
    FPermiteDescargar = false;
    MuestraVentana();
    tmrDescarga->stop();
    CargaConfiguracion();
}

void TfrmKXCloud::CargaConfiguracion() { chbIniciaAuto->setChecked(ParamMovil.Cfg_Start_Auto); }

void TfrmKXCloud::btnAceptarClick()
{
    GuardaConfiguracion();
    OcultaEnBandeja();
}

void TfrmKXCloud::GuardaConfiguracion()
{
    ParamMovil.Cfg_Start_Auto = chbIniciaAuto->isChecked();
    GuardaInicioAutomatico();
}

void TfrmKXCloud::btnCancelarClick() { OcultaEnBandeja(); }

void TfrmKXCloud::GuardaInicioAutomatico()
{
    if (ParamMovil.Cfg_Start_Auto)
        WriteRegistryValue(RunKey, RunValueName, QCoreApplication::applicationFilePath());
    else
        DeleteRegistryValue(RunKey, RunValueName);
}

void TfrmKXCloud::act_AdminSOLExecute()
{
    kx::StartMainProduct(kx::ReqmobileStart(FArchivoKX, ParamMovil.PathEXE));
}

void TfrmKXCloud::act_DescargaManualExecute() { DescargaSolicitudes(); }

void TfrmKXCloud::act_MuestraAlertExecute()
{
    if (!AlertWindow || AlertWindow->MessageCount() == 0)
        ShowMessageDialog(this, tr("En este momento no hay avisos por mostrar."), 6);
    else
        AlertWindow->Show();
}

void TfrmKXCloud::act_IdiomaExecute()
{
    ShowMessageDialog(this,
                      tr("Para realizar el cambio de idioma de los programas del KX: \r\n\r\n1. Abra el \"Centro de "
                         "soporte\".\r\n2. Seleccione la pestaña \"Acerca del sistema\".\r\n3. De clic en el botón "
                         "\"Cambiar idioma\" y seleccione el idioma deseado."),
                      6);
}

void TfrmKXCloud::act_CerrarExecute() { close(); }

bool TfrmKXCloud::FormCloseQuery()
{
    if (tmrDescarga->isActive() && FPermiteDescargar)
        return true;
    ShowMessageDialog(this,
                      tr("En este momento se están descargando solicitudes de la nube.\r\nEspere un momento para poder "
                         "cerrar la aplicación."),
                      6);
    return false;
}

void TfrmKXCloud::closeEvent(QCloseEvent* Event)
{
    bool Cierra = false;
    GuardedCall([&] { Cierra = FormCloseQuery(); });
    if (!Cierra) {
        Event->ignore();
        return;
    }
    Event->accept();
    VrTrayIcon1->hide();
    if (AlertWindow)
        AlertWindow->CloseNow();
    QCoreApplication::quit();
}

void TfrmKXCloud::FormDestroy()
{
    if (Destroyed_)
        return;
    Destroyed_ = true;
    GuardedCall([this] {
        Ciclo_.DesconectaNube();
        Ciclo_.SetStore(nullptr);
        if (FStore) {
            FStore->Close();
            FStore.reset();
        }
    });
}
