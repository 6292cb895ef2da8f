#include "TZudedavoPoll.h"

#include "TMailing.h"
#include "TZudRequestStore.h"
#include "modDataZudedavo.h"
#include "modPublic.h"
#include "modPublicEmail.h"
#include "ScopeGuard.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

// The texts keep the window's translation context (QCoreApplication::translate with the
// window's name): the catalogues hold them there.

namespace {

// The locale's long time format without its time zone: the zone's letters go, and with them
// the brackets that held only the zone and the blanks before it; quoted text stays.
QString TimeFormatWithoutZone(const QString& Format)
{
    QString Out;
    bool Quoted = false;
    for (const QChar C : Format) {
        if (C == QLatin1Char('\''))
            Quoted = !Quoted;
        if (Quoted || C != QLatin1Char('t'))
            Out += C;
    }
    static const QRegularExpression Empty(QStringLiteral("\\s*(\\(\\s*\\)|\\[\\s*\\])"));
    static const QRegularExpression Blanks(QStringLiteral("\\s{2,}"));
    Out.remove(Empty);
    Out.replace(Blanks, QStringLiteral(" "));
    return Out.trimmed();
}

// The item texts, translated once per rebuild.
struct TAlertTexts {
    QString Head = QStringLiteral("<b>") + QCoreApplication::translate("TfrmZudedavo", "KX - Solicitudes sin leer") + QStringLiteral("</b><hr><br>");
    QString Request = QCoreApplication::translate("TfrmZudedavo", "Solicitud:   ");
    QString Urgent = QStringLiteral(" <b>") + QCoreApplication::translate("TfrmZudedavo", "              ¡URGENTE!") + QStringLiteral("</b><br>");
    QString Date = QCoreApplication::translate("TfrmZudedavo", "Fecha:       ");
    QString Status = QCoreApplication::translate("TfrmZudedavo", "Estado:      ");
    QString Requester = QCoreApplication::translate("TfrmZudedavo", "Solicitante: ");
};

TAlertMessage SetAlertItem(const TAlertTexts& T, qint64 IdRequest, int IdStatus, const QString& UserName,
                           const QString& StatusDate, const QString& StatusDesc, const QString& Description,
                           bool Urgent)
{
    const QString Id = QString::number(IdRequest);
    TAlertMessage Item;
    Item.Text = {
        T.Head,
        Urgent ? T.Request + Id + T.Urgent : T.Request + Id + QStringLiteral("<br>"),
        T.Date + AlertHtmlEscape(StatusDate) + QStringLiteral("<br>"),
        T.Status + AlertHtmlEscape(StatusDesc) + QStringLiteral("<br>"),
        T.Requester + AlertHtmlEscape(UserName) + QStringLiteral("<br>"),
        QStringLiteral("<br>") + AlertHtmlEscape(Description),
    };
    Item.Tag = IdRequest;
    Item.ImageIndex = IdStatus == 8 ? 1 : 0;
    Item.Color = Urgent ? AlertColorUrgent : AlertColorNormal;
    Item.ColorTo = 0xFFFFFF;
    return Item;
}

}  // namespace

QString AlertDateText(const QDateTime& When)
{
    if (!When.isValid())
        return {};
    // the formats of the current locale, looked up again only when it changes
    static QLocale L;
    static QString DateFormat, TimeFormat;
    if (DateFormat.isEmpty() || L != QLocale()) {
        L = QLocale();
        DateFormat = L.dateFormat(QLocale::ShortFormat);
        TimeFormat = TimeFormatWithoutZone(L.timeFormat(QLocale::LongFormat));
    }
    const QString Date = L.toString(When.date(), DateFormat);
    if (When.time() == QTime(0, 0))
        return Date;
    return Date + QLatin1Char(' ') + L.toString(When.time(), TimeFormat);
}

QString RequestMailSubject(qint64 IdRequest, const QString& Description)
{
    static const QRegularExpression Breaks(QStringLiteral("[\\r\\n\\t]+"));
    return QCoreApplication::translate("TfrmZudedavo", "Solicitud KX %1: ").arg(IdRequest) + QString(Description).replace(Breaks, QStringLiteral(" "));
}

TZudedavoPoll::TZudedavoPoll(QObject* Parent)
    : QObject(Parent)
{
}

TZudedavoPoll::~TZudedavoPoll()
{
    if (Mailing_) {
        // the message under way ends within the library's bound; no further one starts
        Mailing_->Stop();
        Mailing_->wait();
        Mailing_.reset();
    }
}

bool TZudedavoPoll::Open(QString& Missing)
{
    Store_ = TZudRequestStore::Create(ParamZudedavo.RequestsAccessMode);
    return Store_ && Store_->Open(ParamZudedavo, Missing);
}

bool TZudedavoPoll::UpdateSchema(QString& MsgError)
{
    return !Store_ || Store_->UpdateSchema(MsgError);
}

bool TZudedavoPoll::QueryRequests()
{
    tbSolicitud.close();
    SolicitudIndex_.clear();
    if (!Store_)
        return false;
    QString Where = QStringLiteral("WHERE (Request_Status.Id_Status = %1 or Request_Status.Id_Status = %2) ").arg(1).arg(8);
    if (ParamZudedavo.FilterActive && !ParamZudedavo.FilterSQL.isEmpty())
        Where = QStringLiteral(" %1 AND (%2) ").arg(Where, ParamZudedavo.FilterSQL);
    if (!Store_->SelectSolicitudes(Where, QStringLiteral("ORDER BY Request.Id_Request"), tbSolicitud))
        return false;
    SolicitudIndex_.reserve(tbSolicitud.recordCount());
    const int Id = tbSolicitud.fieldIndex(QStringLiteral("Id_Request"));
    const QVector<ado::Row>& Rows = tbSolicitud.rows();
    for (int i = 0; i < Rows.size(); ++i)
        SolicitudIndex_.insert(Rows[i].value(Id).toLongLong(), i);
    return true;
}

bool TZudedavoPoll::ReadSMTPAccount()
{
    return Store_ && Store_->GetSMTPAccount(1, Account_);
}

void TZudedavoPoll::CheckRequests(bool ClearFirst, bool AlertsVisible)
{
    if (FRevisando)
        return;
    FRevisando = true;
    // the flag clears however the poll ends, unless a mailing it started is to clear it
    kx::ScopeGuard Guard([this] { FRevisando = false; });
    if (ClearFirst) {
        ClearAlerts();
        AlertsVisible = false;
    }
    if (!QueryRequests()) {
        ClearAlerts();
        return;
    }
    const bool Changed = AlertsChanged(AlertsVisible);
    // also when the list did not change: mail that is still due goes out
    if (!Changed && !ParamZudedavo.SendEmail)
        return;
    QStringList NewIds;
    QList<qint64> Pending;
    ReadSent(Changed, NewIds, Pending);
    if (Changed && ParamZudedavo.SendPopup) {
        Items_ = BuildAlerts();
        emit AlertsReady(Items_);
    }
    if (ParamZudedavo.SendEmail) {
        const QStringList Ids = IdsToMail(NewIds, Pending);
        if (!Ids.isEmpty() && MailNewRequests(Ids))
            Guard.dismiss();
    }
}

void TZudedavoPoll::ClearAlerts()
{
    Items_.clear();
    emit AlertsCleared();
}

bool TZudedavoPoll::AlertsChanged(bool AlertsVisible)
{
    const int N = Items_.size();
    if (tbSolicitud.recordCount() != N)
        return true;
    const int StatusField = tbSolicitud.fieldIndex(QStringLiteral("Id_Status"));
    const int UrgentField = tbSolicitud.fieldIndex(QStringLiteral("Urgent"));
    const QVector<ado::Row>& Rows = tbSolicitud.rows();
    for (const TAlertMessage& Item : std::as_const(Items_)) {
        const auto Found = SolicitudIndex_.constFind(Item.Tag);
        // a shown request gone while another came (same count): the list changed
        if (Found == SolicitudIndex_.constEnd())
            return true;
        const ado::Row& Row = Rows[*Found];
        const bool Reminder = Row.value(StatusField).toInt() == 8;
        const bool Urgent = Row.value(UrgentField).toBool();
        const bool Differs = (Item.ImageIndex == 0 && Reminder) || (Item.ImageIndex == 1 && !Reminder) ||
                             (Item.Color == AlertColorNormal && Urgent) || (Item.Color == AlertColorUrgent && !Urgent);
        if (Differs)
            return AlertsVisible;
    }
    return false;
}

// The poll's one session of the sent store: the new ids recorded, then what is still due read.
void TZudedavoPoll::ReadSent(bool Changed, QStringList& NewIds, QList<qint64>& Pending)
{
    DataZudedavo->LoadSent();
    try {
        if (Changed)
            CollectNewIds(NewIds);
        if (ParamZudedavo.SendEmail)
            Pending = DataZudedavo->PendingIds();
    } catch (...) {
        DataZudedavo->SaveSent();
        throw;
    }
    DataZudedavo->SaveSent();
}

void TZudedavoPoll::CollectNewIds(QStringList& List)
{
    const int Id = tbSolicitud.fieldIndex(QStringLiteral("Id_Request"));
    for (const ado::Row& Row : tbSolicitud.rows()) {
        const qint64 IdRequest = Row.value(Id).toLongLong();
        if (DataZudedavo->MarkSent(IdRequest, ParamZudedavo.SendEmail))
            List.append(QString::number(IdRequest));
    }
}

QList<TAlertMessage> TZudedavoPoll::BuildAlerts() const
{
    const int Id = tbSolicitud.fieldIndex(QStringLiteral("Id_Request"));
    const int Status = tbSolicitud.fieldIndex(QStringLiteral("Id_Status"));
    const int User = tbSolicitud.fieldIndex(QStringLiteral("User_Name"));
    const int Date = tbSolicitud.fieldIndex(QStringLiteral("Status_dt"));
    const int Desc = tbSolicitud.fieldIndex(QStringLiteral("Status_desc"));
    const int Description = tbSolicitud.fieldIndex(QStringLiteral("Description"));
    const int Urgent = tbSolicitud.fieldIndex(QStringLiteral("Urgent"));
    QList<TAlertMessage> Items;
    Items.reserve(tbSolicitud.recordCount());
    const TAlertTexts Texts;
    for (const ado::Row& Row : tbSolicitud.rows())
        Items.append(SetAlertItem(Texts, Row.value(Id).toLongLong(), Row.value(Status).toInt(),
                                  Row.value(User).toString(), AlertDateText(Row.value(Date).toDateTime()),
                                  Row.value(Desc).toString(), Row.value(Description).toString(),
                                  Row.value(Urgent).toBool()));
    return Items;
}

QStringList TZudedavoPoll::IdsToMail(const QStringList& NewIds, const QList<qint64>& Pending)
{
    QStringList Ids;
    const QSet<QString> New(NewIds.cbegin(), NewIds.cend());
    QSet<QString> Due;
    for (const qint64 Id : Pending) {
        const QString Entry = QString::number(Id);
        Due.insert(Entry);
        if (!New.contains(Entry))
            Ids << Entry;
    }
    for (const QString& Entry : NewIds)
        if (Due.contains(Entry))
            Ids << Entry;
    return Ids;
}

bool TZudedavoPoll::MailNewRequests(const QStringList& NewIds)
{
    if (Mailing_ || !ReadSMTPAccount())
        return false;
    QString Msg;
    if (!IsValidEmail(ParamZudedavo.EmailTo, Msg))
        return false;
    const int DescField = tbSolicitud.fieldIndex(QStringLiteral("Description"));
    const int CommentsField = tbSolicitud.fieldIndex(QStringLiteral("Comments"));
    QList<TMailMessage> Messages;
    for (const QString& Entry : NewIds) {
        const qint64 Id = Entry.toLongLong();
        const auto Found = SolicitudIndex_.constFind(Id);
        if (Found == SolicitudIndex_.constEnd())
            continue;  // no longer listed: not mailed
        const ado::Row& Row = tbSolicitud.rows()[*Found];
        const QString Description = Row.value(DescField).toString();
        Messages.append({Id, RequestMailSubject(Id, Description),
                         {QCoreApplication::translate("TfrmZudedavo", "Descripción: ") + Description, QString(), QCoreApplication::translate("TfrmZudedavo", "Comentarios: "),
                          Row.value(CommentsField).toString()}});
    }
    if (Messages.isEmpty())
        return false;
    Mailing_ = std::make_unique<TMailing>(Account_, ParamZudedavo.PathEXE, ParamZudedavo.EmailTo,
                                          ParamZudedavo.CdsFile, std::move(Messages));
    connect(Mailing_.get(), &QThread::finished, this, [this] { MailingDone(); });
    Mailing_->start();
    return true;
}

void TZudedavoPoll::MailingDone()
{
    if (!Mailing_)
        return;
    Mailing_->wait();
    Mailing_.reset();
    FRevisando = false;
    emit MailingFinished();
}
