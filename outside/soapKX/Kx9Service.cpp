#include "Kx9Service.h"

#include "Exchange.h"
#include "HandlerReply.h"
#include "ServiceDatabase.h"
#include "SoapTypes.h"

#include <QCoreApplication>
#include <QUrl>

namespace soapkx {

namespace {

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString outcome(bool ok, const QString& msg) { return ok ? boolText(true) : boolText(false) + ": " + msg; }

int notOffered(struct soap* s, const char* operation)
{
    named(s, QLatin1String(operation));
    return fault(s, true, QCoreApplication::translate("soapKX", "Operación no disponible en este servicio: %1").arg(operation));
}

}  // namespace

Kx9Service::Kx9Service(struct soap* s, ServiceDatabase& db, const QString& serviceGuid)
    : IsoapdmKX9Service(s), db_(db), serviceGuid_(serviceGuid)
{
}

int Kx9Service::ServiceGUID(std::string& return_)
{
    named(soap, QStringLiteral("ServiceGUID"));
    return_ = serviceGuid_.toStdString();
    return answered(soap, serviceGuid_);
}

int Kx9Service::UpdateDB_USCOREStructure(bool& return_)
{
    named(soap, QStringLiteral("UpdateDB_Structure"));
    QString msg;
    return_ = db_.updateStructure(msg);
    return answered(soap, outcome(return_, msg));
}

int Kx9Service::DeleteHistEmail(const std::string& strWhere, bool& return_)
{
    named(soap, QStringLiteral("DeleteHistEmail"));
    try {
        QString msg;
        return_ = db_.deleteHistEmail(QString::fromStdString(strWhere), msg);
        return answered(soap, outcome(return_, msg));
    } catch (const Refusal& e) {
        return fault(soap, true, e.message());
    }
}

int Kx9Service::DeleteUser(int IdUser, bool& return_)
{
    named(soap, QStringLiteral("DeleteUser"));
    QString msg;
    return_ = db_.deleteUser(IdUser, msg);
    return answered(soap, outcome(return_, msg));
}

int Kx9Service::Nueva_USCORESOL(int IdUser, const std::string& Description, const std::string& Solicitante,
                                const std::string& Comentario, bool Urgent, bool RepairNotice, bool EsMovilizer,
                                bool HayFoto, const std::string& FechaHora, const ns__TSOAPAttachment& Foto1,
                                bool& return_)
{
    named(soap, QStringLiteral("Nueva_SOL"));
    NuevaSolicitud s;
    s.idUser = IdUser;
    s.description = QString::fromStdString(Description);
    s.solicitante = QString::fromStdString(Solicitante);
    s.comentario = QString::fromStdString(Comentario);
    s.urgent = Urgent;
    s.repairNotice = RepairNotice;
    s.esMovilizer = EsMovilizer;
    s.fechaHora = kxsoap::fromXsdDateTime(FechaHora);
    if (!s.fechaHora.isValid())
        return fault(soap, true, QCoreApplication::translate("soapKX", "Fecha y hora no válida: %1").arg(QString::fromStdString(FechaHora)));
    s.fechaHora = s.fechaHora.toLocalTime();
    if (HayFoto) {
        s.foto = photo(Foto1);
        if (s.foto.isEmpty()) {
            return_ = false;
            return answered(soap, QStringLiteral("false: HayFoto sin foto"));
        }
    }
    QString msg;
    int id = 0;
    try {
        return_ = db_.nuevaSol(s, msg, &id);
    } catch (const Refusal& e) {
        return fault(soap, false, e.message());
    }
    return answered(soap, return_ ? QStringLiteral("true: Id_Request %1").arg(id) : boolText(false) + ": " + msg);
}

int Kx9Service::UpdateRequestStatus(int, int, int, const std::string&, ns__TStatus, const std::string&,
                                    const std::string&, bool&)
{
    return notOffered(soap, "UpdateRequestStatus");
}

int Kx9Service::UpdateKXsmtp(int, int, int, int, int, int, const std::string&, const std::string&,
                             const std::string&, const std::string&, const std::string&, const std::string&, bool,
                             bool, bool, bool, bool, bool&)
{
    return notOffered(soap, "UpdateKXsmtp");
}

int Kx9Service::DeleteHistMovil(const std::string&, bool&) { return notOffered(soap, "DeleteHistMovil"); }

int Kx9Service::Deletekxmov(const std::string&, bool&) { return notOffered(soap, "Deletekxmov"); }

int Kx9Service::InsertHistEmail(int, const std::string&, bool&) { return notOffered(soap, "InsertHistEmail"); }

int Kx9Service::InsertHistMovil(int, const std::string&, const std::string&, const std::string&, bool&)
{
    return notOffered(soap, "InsertHistMovil");
}

int Kx9Service::SetRequestUrgent(int, bool, bool&) { return notOffered(soap, "SetRequestUrgent"); }

int Kx9Service::DebugRequests(const std::string&, int&) { return notOffered(soap, "DebugRequests"); }

int Kx9Service::Servicename(std::string&) { return notOffered(soap, "Servicename"); }

int Kx9Service::soapVersion(std::string&) { return notOffered(soap, "soapVersion"); }

int Kx9Service::Update_USCOREOpitons(const std::string&, const std::string&, const std::string&, bool&)
{
    return notOffered(soap, "Update_Opitons");
}

int Kx9Service::Update_USCORECompanyLogo(const ns__TSOAPAttachment&, int, const std::string&, bool&)
{
    return notOffered(soap, "Update_CompanyLogo");
}

int Kx9Service::Update_USCOREClaveISO(int, const std::string&, const std::string&, bool&)
{
    return notOffered(soap, "Update_ClaveISO");
}

int Kx9Service::GetNextRequestId(int&) { return notOffered(soap, "GetNextRequestId"); }

int Kx9Service::GetNextRequestStatusId(int&) { return notOffered(soap, "GetNextRequestStatusId"); }

int Kx9Service::SoftwareCad(std::string&) { return notOffered(soap, "SoftwareCad"); }

// The bytes of the MIME part the reference names, else those sent inline as base64;
// empty when none came. A view of the received message, valid while this call runs.
QByteArray Kx9Service::photo(const ns__TSOAPAttachment& ref) const
{
    if (ref.href && QByteArray::fromStdString(*ref.href).startsWith("cid:")) {
        const QByteArray id = QUrl::fromPercentEncoding(QByteArray::fromStdString(ref.href->substr(4))).toUtf8();
        for (const auto& [partId, bytes] : exchange(soap)->attachments)
            if (partId == id)
                return bytes;
    }
    if (std::optional<QByteArray> attached = kxsoap::attachedBytes(soap, ref))
        return *attached;
    if (ref.__ptr && ref.__size > 0)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(ref.__ptr), ref.__size);
    return {};
}

}  // namespace soapkx
