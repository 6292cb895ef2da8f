// Zudedavo's poll, free of widgets: it queries the request store, tells whether the waiting
// list differs from the alerts shown, records the new ids in the sent store, builds the alert
// items and mails what is due through a TMailing thread. What the window must show comes out
// as signals; the window tells the poll whether its alerts are on screen.
#pragma once

#include "Ado.h"
#include "TAlertMessage.h"
#include "TSMTPAccount.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class TMailing;
class TZudRequestStore;

// Colours of the alert items ($BBGGRR).
constexpr quint32 AlertColorNormal = 0xA8FFFF;
constexpr quint32 AlertColorUrgent = 0x6CCFFF;

class TZudedavoPoll : public QObject {
    Q_OBJECT
public:
    explicit TZudedavoPoll(QObject* Parent = nullptr);
    ~TZudedavoPoll() override;  // a mailing under way is stopped and waited for

    // Opens the store of the settings' access mode. Missing: the message to show when there
    // is nothing to open.
    bool Open(QString& Missing);
    bool UpdateSchema(QString& MsgError);

    // One poll; AlertsVisible: whether the alert window is on screen now. Errors of the
    // database are raised (the caller shows them).
    void CheckRequests(bool ClearFirst, bool AlertsVisible);
    bool QueryRequests();
    bool AlertsChanged(bool AlertsVisible);
    void ReadSent(bool Changed, QStringList& NewIds, QList<qint64>& Pending);
    // Records the listed ids in the open sent store; the new ones go to List.
    void CollectNewIds(QStringList& List);
    QList<TAlertMessage> BuildAlerts() const;
    // Hands the listed ids' messages to a mailing thread; True when one started (the poll's
    // busy flag then stays set until it ends).
    bool MailNewRequests(const QStringList& NewIds);
    // The ids to mail: those still due from earlier polls, then the new ones, each ascending.
    static QStringList IdsToMail(const QStringList& NewIds, const QList<qint64>& Pending);
    bool ReadSMTPAccount();

    bool Revisando() const { return FRevisando; }
    bool Mailing() const { return Mailing_ != nullptr; }
    const TSMTPAccount& Account() const { return Account_; }
    // The last request list: one row per request, ascending Id_Request.
    const ado::DataSet& Solicitudes() const { return tbSolicitud; }
    // The items last handed to the window.
    const QList<TAlertMessage>& Alerts() const { return Items_; }

signals:
    void AlertsCleared();
    // The alerts to show in place of the ones shown.
    void AlertsReady(const QList<TAlertMessage>& Items);
    void MailingFinished();

private:
    void ClearAlerts();
    void MailingDone();

    std::unique_ptr<TZudRequestStore> Store_;
    bool FRevisando = false;
    ado::DataSet tbSolicitud;
    QHash<qint64, int> SolicitudIndex_;  // Id_Request -> row of tbSolicitud
    QList<TAlertMessage> Items_;
    TSMTPAccount Account_;
    std::unique_ptr<TMailing> Mailing_;
};

// The subject of a request's mail: "Solicitud KX <id>: " and the description, each run of line
// breaks and tabs in it folded to one blank (a header holds one line).
QString RequestMailSubject(qint64 IdRequest, const QString& Description);

// The text of a request's date-time in an alert: short date and long time, the time left out
// at midnight.
QString AlertDateText(const QDateTime& When);
