// Zudedavo's main window: hidden behind the tray icon, shown only as the configuration window
// (two pages). It opens the request database, runs the poll on its timer, fills the alert
// window and mails each new request once.
//
// Without a tray host on the desktop the window does not hide: it stays on screen as a normal
// window with a "Menú" button that holds the tray menu's actions.
#pragma once

#include "Ado.h"
#include "ClientDataSet.h"
#include "TSMTPAccount.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolButton;
class TAdvAlertWindow;
class TMailing;
struct TAlertMessage;

namespace zudedavo {
class TDataBusinessSolicitudes;
class TDataBusinessSOAP;
}  // namespace zudedavo

// Colours of the alert items ($BBGGRR).
constexpr quint32 AlertColorNormal = 0xA8FFFF;
constexpr quint32 AlertColorUrgent = 0x6CCFFF;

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

    // The poll and its parts.
    void CheckRequests(bool ClearFirst);
    bool QueryRequests();
    bool AlertsChanged();
    void CollectNewIds(QStringList& List);
    void BuildAlerts();
    void ClearAlerts();
    void ShowAlerts();
    // Hands the listed ids' messages to a mailing thread; True when one started (the poll's
    // busy flag then stays set until it ends).
    bool MailNewRequests(const QStringList& NewIds);
    // The ids to mail: those still due from earlier polls, then the new ones, each ascending.
    QStringList IdsToMail(const QStringList& NewIds);
    bool Mailing() const { return Mailing_ != nullptr; }
    bool ReadSMTPAccount();

    // Settings applied to the timers, the alert window and autostart.
    static void CheckTimeOpen();
    static void CheckTimeReload();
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
    bool Revisando() const { return FRevisando; }
    const TSMTPAccount& Account() const { return Account_; }
    // The last request list: one row per request, ascending Id_Request.
    const ado::DataSet& Solicitudes() const { return tbSolicitud; }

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
    TAdvAlertWindow* AlertWindow = nullptr;
    TAdvAlertWindow& Alerts();
    QMenu* popAlertWindow = nullptr;
    QToolButton* btnMenu = nullptr;  // the tray menu on the window, shown only without a tray

    // The configuration window's controls: null until the window is first shown.
    QTabWidget* pgMain = nullptr;
    QWidget* pageGeneral = nullptr;
    QWidget* pageFiltro = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QCheckBox* chbIniciaAuto = nullptr;
    QCheckBox* chbSendPopup = nullptr;
    QCheckBox* chbSendEmail = nullptr;
    QLineEdit* edEmail = nullptr;
    QSpinBox* edTiempoOpen = nullptr;
    QSpinBox* edTiempoReload = nullptr;
    QRadioButton* rbConFiltro = nullptr;
    QRadioButton* rbSinFiltro = nullptr;
    QComboBox* cbFiltroTIPO = nullptr;
    // Rows 1 to 4: user name, group 1, group 2, description (index 0 unused).
    QCheckBox* chbFiltro[6] = {};
    QComboBox* cbFiltro[5] = {};
    QLineEdit* edFiltro[5] = {};
    QGroupBox* rgFiltroPriori = nullptr;
    QRadioButton* rbPrioriNormal = nullptr;
    QRadioButton* rbPrioriUrgente = nullptr;

    // Index of the chosen item of rgFiltroPriori: 0 Normal, 1 Urgente, -1 none.
    int PrioriIndex() const;
    void SetPrioriIndex(int Index);
    // Value (ID) of a lookup list; -1 without a selection.
    static int LookupValue(const QComboBox* Box);
    static void SetLookupValue(QComboBox* Box, int Value);

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    bool OpenAccess(const QString& FileName);
    void UpdateSchema();
    bool ValidateConfiguration();
    void EnableRowRule(int Row);
    void EnablePriorityRule();
    // The item texts, translated once per rebuild.
    struct TAlertTexts {
        TAlertTexts();
        QString Head, Request, Urgent, Date, Status, Requester;
    };
    static TAlertMessage SetAlertItem(const TAlertTexts& Texts, qint64 IdRequest, int IdStatus,
                                      const QString& UserName, const QString& StatusDate, const QString& StatusDesc,
                                      const QString& Description, bool Urgent);
    void CopyIntoSolicitudes(const ado::DataSet& Source);
    void BuildUi();
    void EnsureUi();
    void Retranslate();
    void RetranslateWindow();
    void RetranslateMenu();
    void Fail(const QString& Message, QWidget* Page, QWidget* Focus);
    void ShowWithoutTray();
    void MailingDone();
    void RetranslateAlerts();

    zudedavo::TDataBusinessSolicitudes* FBusiness_Solicitudes = nullptr;
    zudedavo::TDataBusinessSOAP* FBusiness_SOAP = nullptr;
    bool FRevisando = false;
    bool TimerWasEnabled = false;
    bool Configuring_ = false;  // between "Configurar ..." and "Guardar" or "Cancelar"
    int ServiceTag_ = 0;  // 1 running, 0 paused
    bool ServiceToggled_ = false;
    QHBoxLayout* ButtonStrip_ = nullptr;

    ado::DataSet tbSolicitud;
    QHash<qint64, int> SolicitudIndex_;  // Id_Request -> row of tbSolicitud
    ado::DataSet dsSolicitud;
    ado::ClientDataSet cdsSolicitud;
    TSMTPAccount Account_;
    TMailing* Mailing_ = nullptr;
    int AlertDisplayTime_ = 55000;

    QLabel* Labels_[12] = {};
    QGroupBox* grpAvisos_ = nullptr;
    QGroupBox* grpFiltro_ = nullptr;
};

extern TfrmZudedavo* frmZudedavo;

// The subject of a request's mail: "Solicitud KX <id>: " and the description, each run of line
// breaks and tabs in it folded to one blank (a header holds one line).
QString RequestMailSubject(qint64 IdRequest, const QString& Description);

// The text of a request's date-time in an alert: short date and long time, the time left out
// at midnight.
QString AlertDateText(const QDateTime& When);
