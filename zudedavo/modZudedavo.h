// Zudedavo's main window: hidden behind the tray icon, shown only as the configuration window
// (two pages, TfrmZudedavoConfig). It runs the poll engine (TZudedavoPoll) on its timer and
// shows in the alert window what the engine hands over.
//
// Without a tray host on the desktop the window does not hide: it stays on screen as a normal
// window with a "Menú" button that holds the tray menu's actions.
#pragma once

#include "TZudedavoPoll.h"
#include "modPublic.h"

#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class TAdvAlertWindow;
class TfrmZudedavoConfig;

class TfrmZudedavo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmZudedavo(QWidget* Parent = nullptr);
    ~TfrmZudedavo() override;  // FormDestroy

    // The start sequence. False when the program is to end at once (no database access).
    bool FormCreate();

    // Handlers of the tray menu, the timers and the buttons (guarded: nothing escapes).
    void tmAvisosTimer();
    void tmActualiza_InicioTimer();
    void act_VerListaExecute();
    void act_ConfiguracionExecute();
    void act_RefreshExecute();
    void act_ActivaAvisosExecute();
    void act_IdiomaExecute();
    void act_CerrarExecute();
    void trayiconDblClick();
    void btnAceptarClick();
    void btnCancelarClick();

    // The poll, run by the engine; the window shows what it hands over.
    void CheckRequests(bool ClearFirst);
    void ClearAlerts();
    void ShowAlerts();
    TZudedavoPoll& Poll() const { return *Poll_; }
    bool Mailing() const { return Poll_->Mailing(); }

    // Settings applied to the timers, the alert window and autostart.
    void ApplyAlertDisplayTime();
    void ApplyPollInterval();
    static void ApplyAutostart();

    // The configuration window.
    void ShowConfiguration();
    bool SaveConfiguration();
    void CloseConfiguration();
    void ToggleService();
    void EnableEmailEdit(bool Enabled);
    void EnableFilterRules(bool Active);

    bool ServiceRunning() const;
    // Whether the desktop has a tray host to hide behind now (one may come after the start).
    bool TieneBandeja() const;
    // Decides the tray host (tests); unset: the desktop's answer.
    static std::optional<bool> TrayHostOverride;
    bool Revisando() const { return Poll_->Revisando(); }

    // Components.
    QSystemTrayIcon* trayicon = nullptr;
    QMenu* popZudedavo = nullptr;
    QAction* act_VerLista = nullptr;
    QAction* act_Configuracion = nullptr;
    QAction* act_Refresh = nullptr;
    QAction* act_ActivaAvisos = nullptr;
    QAction* act_Idioma = nullptr;
    QAction* act_Cerrar = nullptr;
    QTimer* tmAvisos = nullptr;
    QTimer* tmActualiza_Inicio = nullptr;
    // The alert window, built on first use (null until then); Alerts() builds it.
    std::unique_ptr<TAdvAlertWindow> AlertWindow;
    TAdvAlertWindow& Alerts();
    QMenu* popAlertWindow = nullptr;
    QToolButton* btnMenu = nullptr;  // the tray menu on the window, shown only without a tray

    // The configuration window's pages and buttons: null until the window is first shown.
    TfrmZudedavoConfig* pgMain = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    bool OpenAccess();
    void UpdateSchema();
    void BuildUi();
    void EnsureUi();
    void Retranslate();
    void RetranslateWindow();
    void RetranslateMenu();
    void ShowWithoutTray();
    void RetranslateAlerts();

    std::unique_ptr<TZudedavoPoll> Poll_;
    bool TimerWasEnabled = false;
    bool Configuring_ = false;  // between "Configurar ..." and "Guardar" or "Cancelar"
    int ServiceTag_ = 0;  // 1 running, 0 paused
    bool ServiceToggled_ = false;
    QHBoxLayout* ButtonStrip_ = nullptr;

    int AlertDisplayTime_ = 55000;
};

extern TfrmZudedavo* frmZudedavo;
