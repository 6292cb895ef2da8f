#include "modZudedavo.h"

#include "FilterRules.h"
#include "MainProductStart.h"
#include "Paths.h"
#include "TAdvAlertWindow.h"
#include "TfrmZudedavoConfig.h"
#include "TrayMenuButton.h"
#include "modDataZudedavo.h"
#include "modPublic.h"
#include "modPublicDialogs.h"
#include "RequestsSettings.h"
#include "ScopeGuard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QImageReader>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TfrmZudedavo* frmZudedavo = nullptr;
std::optional<bool> TfrmZudedavo::TrayHostOverride;

namespace {

constexpr int MsPerMinute = 60000;
// the alert window's display time per minute of TimeOpen (5 minutes: 275,000 ms)
constexpr int AlertMsPerMinute = 55000;

// Restores the cursor however the block ends.
// The two pictures of the alert items, read once; the strip's format named, so that no image
// plugin is loaded to find it out.
const QList<QPixmap>& AlertImages()
{
    static const QList<QPixmap> Images = [] {
        QImageReader Reader(QStringLiteral(":/alert/request_images.png"), "PNG");
        Reader.setAutoDetectImageFormat(false);
        return ImageListFromStrip(Reader.read());
    }();
    return Images;
}

}  // namespace

TfrmZudedavo::TfrmZudedavo(QWidget* Parent)
    : QWidget(Parent)
{
    frmZudedavo = this;
    // a dialog without border icons behind the tray icon; a normal window when nothing hides it
    const bool Bandeja = TieneBandeja();
    setWindowFlags(Bandeja ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    tmAvisos = new QTimer(this);
    tmAvisos->setInterval(MsPerMinute);
    connect(tmAvisos, &QTimer::timeout, this, [this] { tmAvisosTimer(); });
    tmAvisos->start();
    tmActualiza_Inicio = new QTimer(this);
    connect(tmActualiza_Inicio, &QTimer::timeout, this, [this] { tmActualiza_InicioTimer(); });

    popZudedavo = new QMenu(this);
    act_VerLista = popZudedavo->addAction(QString());
    act_Configuracion = popZudedavo->addAction(QString());
    act_Refresh = popZudedavo->addAction(QString());
    act_ActivaAvisos = popZudedavo->addAction(QString());
    act_Idioma = popZudedavo->addAction(QString());
    popZudedavo->addSeparator();
    act_Cerrar = popZudedavo->addAction(QString());
    popZudedavo->setDefaultAction(act_VerLista);
    connect(act_VerLista, &QAction::triggered, this, [this] { act_VerListaExecute(); });
    connect(act_Configuracion, &QAction::triggered, this, [this] { act_ConfiguracionExecute(); });
    connect(act_Refresh, &QAction::triggered, this, [this] { act_RefreshExecute(); });
    connect(act_ActivaAvisos, &QAction::triggered, this, [this] { act_ActivaAvisosExecute(); });
    connect(act_Idioma, &QAction::triggered, this, [this] { act_IdiomaExecute(); });
    connect(act_Cerrar, &QAction::triggered, this, [this] { act_CerrarExecute(); });
    btnMenu = NewTrayMenuButton(popZudedavo, this);
    btnMenu->setVisible(!Bandeja);

    trayicon = new QSystemTrayIcon(this);
    trayicon->setIcon(QIcon(AlertImages().value(0)));
    trayicon->setContextMenu(popZudedavo);
    connect(trayicon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason Reason) {
        if (Reason == QSystemTrayIcon::DoubleClick)
            trayiconDblClick();
    });

    popAlertWindow = new QMenu(this);
    popAlertWindow->addAction(act_VerLista);

    Poll_ = std::make_unique<TZudedavoPoll>();
    connect(Poll_.get(), &TZudedavoPoll::AlertsCleared, this, [this] { ClearAlerts(); });
    connect(Poll_.get(), &TZudedavoPoll::AlertsReady, this, [this](const QList<TAlertMessage>& Items) {
        ClearAlerts();
        // the items go in at the end, in list order, with one layout of the window
        if (!Items.isEmpty())
            Alerts().AddMessages(Items);
        ShowAlerts();
    });
    Retranslate();
}

TAdvAlertWindow& TfrmZudedavo::Alerts()
{
    // built when it is first needed: an idle program that has shown nothing holds none
    if (!AlertWindow) {
        AlertWindow = std::make_unique<TAdvAlertWindow>();
        AlertWindow->SetAlwaysOnTop(true);
        AlertWindow->SetPopupSize(QSize(300, 200));
        AlertWindow->SetMarginSize(4);
        AlertWindow->SetFade(0, 220, 5, 2);
        AlertWindow->SetShowScrollers(true);
        AlertWindow->SetShowDelete(false);
        AlertWindow->SetShowPopup(true);
        AlertWindow->SetImages(AlertImages());
        AlertWindow->SetWindowColors(0xF7F3F3, 0xE6D8D8);
        AlertWindow->SetCaptionColors(0xBFA7A8, 0x947C7C);
        AlertWindow->SetBorderColor(0x947C7C);
        AlertWindow->SetPopupMenu(popAlertWindow);
        AlertWindow->SetAutoHide(true);
        AlertWindow->SetDisplayTime(AlertDisplayTime_);
        RetranslateAlerts();
    }
    return *AlertWindow;
}

void TfrmZudedavo::RetranslateAlerts()
{
    if (!AlertWindow)
        return;
    AlertWindow->SetPositionFormat(tr("%d de %d"));
    AlertWindow->SetHints({tr("Siguiente"), tr("Anterior"), tr("Cerrar"), tr("Eliminar"), tr("Popup")});
}

TfrmZudedavo::~TfrmZudedavo()
{
    Poll_.reset();  // its mailing ends before the window goes
    AlertWindow.reset();
    if (frmZudedavo == this)
        frmZudedavo = nullptr;
}

void TfrmZudedavo::EnsureUi()
{
    // the configuration window is built when it is first shown: the idle program holds none
    if (pgMain)
        return;
    BuildUi();
    ButtonStrip_->insertWidget(0, btnMenu);
    RetranslateWindow();
}

void TfrmZudedavo::BuildUi()
{
    setFixedSize(482, 308);
    QFont Small = font();
    Small.setPointSize(8);
    setFont(Small);
    auto* Root = new QVBoxLayout(this);
    Root->setContentsMargins(6, 6, 6, 6);
    pgMain = new TfrmZudedavoConfig(this);
    Root->addWidget(pgMain, 1);
    auto* Buttons = ButtonStrip_ = new QHBoxLayout();
    Buttons->addStretch();
    btnAceptar = new QPushButton(this);
    btnCancelar = new QPushButton(this);
    btnAceptar->setDefault(true);
    Buttons->addWidget(btnAceptar);
    Buttons->addWidget(btnCancelar);
    Root->addLayout(Buttons);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });

    const QRect Screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    if (Screen.isValid())
        move(Screen.center() - rect().center());
}

void TfrmZudedavo::Retranslate()
{
    RetranslateWindow();
    RetranslateMenu();
}

void TfrmZudedavo::RetranslateWindow()
{
    if (!pgMain)
        return;
    setWindowTitle(ZudedavoTitle());
    btnAceptar->setText(tr("Guardar"));
    btnCancelar->setText(tr("Cancelar"));
    pgMain->Retranslate();
}

void TfrmZudedavo::RetranslateMenu()
{
    act_VerLista->setText(tr("Abrir Virozizeraviv id Oderavovira"));
    QFont Bold = act_VerLista->font();
    Bold.setBold(true);
    act_VerLista->setFont(Bold);
    act_Configuracion->setText(tr("Configurar ..."));
    act_Refresh->setText(tr("Actualizar ventana de Avisos"));
    act_ActivaAvisos->setText(!ServiceToggled_ ? tr("Activa servicio de Avisos")
                              : ServiceTag_    ? tr("Pausar servicio de Avisos")
                                               : tr("Iniciar servicio de Avisos"));
    act_Idioma->setText(tr("Cambiar Idioma"));
    act_Cerrar->setText(tr("Cerrar"));
    btnMenu->setText(tr("Menú"));
    RetranslateAlerts();
}

void TfrmZudedavo::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(Event);
}

void TfrmZudedavo::closeEvent(QCloseEvent* Event)
{
    // the window's own close button: "Cancelar" behind a tray icon, "Cerrar" without one
    Event->ignore();
    if (TieneBandeja())
        btnCancelarClick();
    else
        act_CerrarExecute();
}

// ---- start, access and schema -------------------------------------------------------------

bool TfrmZudedavo::FormCreate()
{
    bool Go = true;
    GuardedCall([&] {
        setWindowTitle(ZudedavoTitle());
        if (!OpenAccess()) {
            Go = false;
            return;
        }
        tmAvisos->setInterval(MsPerMinute);
        tmActualiza_Inicio->setInterval(720000);
        tmActualiza_Inicio->start();
        UpdateSchema();
        ParamZudedavo.CheckTimeOpen();
        ParamZudedavo.CheckTimeReload();
        ApplyAlertDisplayTime();
        ApplyPollInterval();
        ApplyAutostart();
        CheckRequests(true);
        ToggleService();
    });
    if (Go && !TieneBandeja())
        GuardedCall([&] { ShowWithoutTray(); });
    return Go;
}

void TfrmZudedavo::ShowWithoutTray()
{
    ShowConfiguration();
    show();
    raise();
    activateWindow();
}

bool TfrmZudedavo::OpenAccess()
{
    QString Missing;
    const bool Result = Poll_->Open(Missing);
    if (!Missing.isEmpty()) {
        ShowMessageDialog(this, Missing, 0);
        return false;
    }
    trayicon->setToolTip(tr("KX - Zedod iz Ozoririzode\r\n%1").arg(ParamZudedavo.PathDataBase));
    return Result;
}

void TfrmZudedavo::UpdateSchema()
{
    QString MsgError;
    if (!Poll_->UpdateSchema(MsgError))
        ShowMessageDialog(this, tr("Error al actualizar la base de datos de Solicitudes.") + QStringLiteral("\r\n\r\n") +
                                    MsgError, 1);
}

// ---- settings applied ---------------------------------------------------------------------

void TfrmZudedavo::ApplyAlertDisplayTime()
{
    AlertDisplayTime_ = ParamZudedavo.TimeOpen * AlertMsPerMinute;
    if (AlertWindow) {
        AlertWindow->SetAutoHide(true);
        AlertWindow->SetDisplayTime(AlertDisplayTime_);
    }
}

void TfrmZudedavo::ApplyPollInterval()
{
    tmAvisos->setInterval(ParamZudedavo.TimeReload * MsPerMinute);
}

void TfrmZudedavo::ApplyAutostart() { ParamZudedavo.ApplyAutostart(); }

// ---- timers and tray menu -----------------------------------------------------------------

void TfrmZudedavo::tmAvisosTimer()
{
    if (!tmAvisos->isActive())
        return;
    tmAvisos->stop();
    GuardedCall([&] {
        // back on before an error of the poll is shown, so a message left open does not stop it
        const kx::ScopeGuard Again([this] { tmAvisos->start(); });
        CheckRequests(false);
    });
}

void TfrmZudedavo::tmActualiza_InicioTimer()
{
    GuardedCall([&] {
        tmActualiza_Inicio->stop();
        trayicon->hide();
        trayicon->show();
    });
}

void TfrmZudedavo::act_RefreshExecute()
{
    GuardedCall([&] { CheckRequests(true); });
}

void TfrmZudedavo::act_ActivaAvisosExecute()
{
    GuardedCall([&] { ToggleService(); });
}

bool TfrmZudedavo::ServiceRunning() const { return ServiceTag_ != 0; }

bool TfrmZudedavo::TieneBandeja() const
{
    return TrayHostOverride.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void TfrmZudedavo::ToggleService()
{
    ServiceToggled_ = true;
    if (ServiceTag_ != 0) {
        ServiceTag_ = 0;
        act_ActivaAvisos->setText(tr("Iniciar servicio de Avisos"));
        tmAvisos->stop();
        TimerWasEnabled = false;
    } else {
        ServiceTag_ = 1;
        act_ActivaAvisos->setText(tr("Pausar servicio de Avisos"));
        tmAvisos->start();
        TimerWasEnabled = true;
    }
}

void TfrmZudedavo::act_VerListaExecute()
{
    GuardedCall([&] {
        const kx::TMainProductStart Start = kx::ZudedavoStart(ParamZudedavo.PathEXE);
        ShellOpen(this, Start.File, kx::RequestModeArgument(), Start.WorkingFolder);
    });
}

void TfrmZudedavo::trayiconDblClick() { act_VerListaExecute(); }

void TfrmZudedavo::act_IdiomaExecute()
{
    GuardedCall([&] {
        ShowMessageDialog(this,
                          tr("Para realizar el cambio de idioma de los programas del KX: \r\n\r\n1. Abra el \"Centro de "
                             "soporte\".\r\n2. Seleccione la pestaña \"Acerca del sistema\".\r\n3. De clic en el botón "
                             "\"Cambiar idioma\" y seleccione el idioma deseado."),
                          6);
    });
}

void TfrmZudedavo::act_CerrarExecute()
{
    GuardedCall([&] {
        hide();
        if (AlertWindow)
            AlertWindow->CloseNow();
        trayicon->hide();
        QCoreApplication::quit();
    });
}

// ---- configuration window -----------------------------------------------------------------

void TfrmZudedavo::act_ConfiguracionExecute()
{
    GuardedCall([&] {
        // a second "Configurar ..." while the window is open keeps the state to restore
        if (!Configuring_)
            TimerWasEnabled = tmAvisos->isActive();
        Configuring_ = true;
        tmAvisos->stop();
        btnMenu->setVisible(!TieneBandeja());
        ShowConfiguration();
        show();
        raise();
        activateWindow();
    });
}

void TfrmZudedavo::btnAceptarClick()
{
    GuardedCall([&] { SaveConfiguration(); });
}

void TfrmZudedavo::btnCancelarClick()
{
    GuardedCall([&] { CloseConfiguration(); });
}

void TfrmZudedavo::CloseConfiguration()
{
    Configuring_ = false;
    if (TieneBandeja())
        hide();  // also when the tray host came after the start
    else
        ShowConfiguration();  // nowhere to hide: the window stays, showing what is stored
    if (TimerWasEnabled)
        tmAvisos->start();
    else
        tmAvisos->stop();
}

void TfrmZudedavo::ShowConfiguration()
{
    EnsureUi();
    pgMain->Show(ParamZudedavo);
}

void TfrmZudedavo::EnableEmailEdit(bool Enabled) { pgMain->EnableEmailEdit(Enabled); }

void TfrmZudedavo::EnableFilterRules(bool Active) { pgMain->EnableFilterRules(Active); }


bool TfrmZudedavo::SaveConfiguration()
{
    TParamZudedavo Entered = ParamZudedavo;
    pgMain->Read(Entered);
    TParamProblem Problem;
    if (!Entered.Validate([this] { return Poll_->ReadSMTPAccount(); }, Problem)) {
        pgMain->SelectProblem(Problem);
        ShowMessageDialog(this, Problem.Message, 0);
        return false;
    }
    ParamZudedavo = Entered;
    BuildFilterSQL();
    DataZudedavo->SaveConfig();
    CheckRequests(true);
    ApplyAlertDisplayTime();
    ApplyPollInterval();
    ApplyAutostart();
    CloseConfiguration();
    return true;
}

// ---- the poll -----------------------------------------------------------------------------

void TfrmZudedavo::CheckRequests(bool ClearFirst)
{
    if (Poll_->Revisando())
        return;
    if (!trayicon->isVisible())
        trayicon->show();
    Poll_->CheckRequests(ClearFirst, AlertWindow && AlertWindow->isVisible());
}

void TfrmZudedavo::ShowAlerts()
{
    if (!AlertWindow)
        return;  // nothing built, nothing to show
    AlertWindow->Show();
    if (AlertWindow->isVisible()) {
        AlertWindow->First();
        AlertWindow->update();
    }
}

void TfrmZudedavo::ClearAlerts()
{
    if (!AlertWindow)
        return;
    AlertWindow->CloseNow();
    AlertWindow->ClearMessages();
}
