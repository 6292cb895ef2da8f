// Reqmobile's main window: the intro shown for the first seconds, the settings page, the owner
// of the tray icon and its menu, of the four timers and of the alert window; it downloads the
// requests of the account's cloud table into the request database.
//
// Without a tray host on the desktop the window stays on screen as a normal window with the
// menu's actions on it, instead of hiding behind an icon that no one could reach. The icon is
// shown all the same, so that a tray host that comes later (a session's panel may start after
// the program) takes it in; from then on the window hides behind it.
#pragma once

#include "TKXCloudCycle.h"
#include "modKXCloud_Config.h"
#include "ui_frmKXCloud.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class QWidget;
class TAdvAlertWindow;
class TReqmobileStore;

class TfrmKXCloud : public QWidget, public Ui::TfrmKXCloud {
    Q_OBJECT
public:
    // The first download comes this long after the window is made, then every DownloadInterval
    // after a cycle ends. $KXCLOUD_FIRST_DOWNLOAD_MS shortens the first wait (for tests).
    static constexpr int FirstDownloadMs = 18000;
    static constexpr int DownloadIntervalMs = 180000;

    explicit TfrmKXCloud(const TConfigNube& Config, QWidget* Parent = nullptr);
    ~TfrmKXCloud() override;

    // Opens the request database, brings it up to date, checks the cloud account and starts the
    // timers. False when the program must end (the reason has been shown).
    bool FormCreate();

    // The download cycle: the busy flags here, the rest in the engine.
    void DescargaSolicitudes();
    void LimpiaAvisos();

    // Handlers of the timers, buttons and menu actions (no exception leaves them).
    void tmrIntroMsgTimer();
    void tmrIntroTimer();
    void tmrDescargaTimer();
    void tmrRefreshICOTimer();
    void btnAceptarClick();
    void btnCancelarClick();
    void act_AdminSOLExecute();
    void act_DescargaManualExecute();
    void act_MuestraAlertExecute();
    void act_ConfiguracionExecute();
    void act_IdiomaExecute();
    void act_CerrarExecute();
    bool FormCloseQuery();

    // Parts, for tests.
    QTimer* tmrIntroMsg = nullptr;
    QTimer* tmrIntro = nullptr;
    QTimer* tmrDescarga = nullptr;
    QTimer* tmrRefreshICO = nullptr;
    QSystemTrayIcon* VrTrayIcon1 = nullptr;
    QMenu* popTrayIcon = nullptr;
    QToolButton* btnMenu = nullptr;
    QAction* act_AdminSOL = nullptr;
    QAction* act_DescargaManual = nullptr;
    QAction* act_MuestraAlert = nullptr;
    QAction* act_Configuracion = nullptr;
    QAction* act_Idioma = nullptr;
    QAction* act_Cerrar = nullptr;
    std::unique_ptr<TAdvAlertWindow> AlertWindow;  // made by Avisos() when the first message comes
    TAdvAlertWindow* Avisos();
    TKXCloudCycle& Ciclo() { return Ciclo_; }

    bool PermiteDescargar() const { return FPermiteDescargar; }
    const QString& ArchivoKX() const { return FArchivoKX; }
    bool TieneBandeja() const;  // a tray host is on the desktop now

protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void BuildWindow();
    void BuildMenu();
    void Retranslate();
    bool AbreAccesoLocal(const QString& ArchivoSol);
    void ActualizaBaseDatos();
    void CargaConfiguracion();
    void GuardaConfiguracion();
    void GuardaInicioAutomatico();
    void OcultaEnBandeja();
    void AgregaAviso(const QStringList& Lines);
    void TraduceAvisos();
    void MuestraVentana();
    void CicloProtegido();  // a cycle whose error closes the window, silently
    void FormDestroy();

    std::unique_ptr<TReqmobileStore> FStore;  // of the configured mode, once opened
    TKXCloudCycle Ciclo_;
    bool FPermiteDescargar = false;
    QString FArchivoKX;
    bool Destroyed_ = false;
};
