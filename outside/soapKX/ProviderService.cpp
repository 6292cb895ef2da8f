#include "ProviderService.h"

#include "HandlerReply.h"
#include "ServiceDatabase.h"
#include "SoapTypes.h"

namespace soapkx {

ProviderService::ProviderService(struct soap* s, ServiceDatabase& db) : IAppServerSOAPService(s), db_(db) {}

int ProviderService::AS_USCOREGetRecords(const std::string& ProviderName, const std::string& CommandText,
                                         as__AS_USCOREGetRecordsResponse& response)
{
    const QString provider = QString::fromStdString(ProviderName);
    named(soap, QStringLiteral("AS_GetRecords %1").arg(provider));
    try {
        const ado::ResultSet rows = db_.getRecords(provider, QString::fromStdString(CommandText));
        response.Data = kxsoap::toBinary(soap, ado::encodeResultSet(rows));
        return answered(soap, QStringLiteral("%1 filas").arg(rows.rows.size()));
    } catch (const Refusal& e) {
        return fault(soap, true, e.message());
    } catch (const ado::Error& e) {
        return fault(soap, false, e.message());
    }
}

int ProviderService::AS_USCOREApplyUpdates(const std::string& ProviderName, const xsd__base64Binary& Delta,
                                           int MaxErrors, as__AS_USCOREApplyUpdatesResponse& response)
{
    const QString provider = QString::fromStdString(ProviderName);
    named(soap, QStringLiteral("AS_ApplyUpdates %1").arg(provider));
    ado::Delta delta;
    try {
        // a view of the decoded bytes: the packet is read before the context ends
        const QByteArray packet = Delta.__ptr && Delta.__size > 0
                                      ? QByteArray::fromRawData(reinterpret_cast<const char*>(Delta.__ptr), Delta.__size)
                                      : QByteArray();
        delta = db_.readDelta(provider, packet);
    } catch (const Refusal& e) {
        return fault(soap, true, e.message());
    } catch (const ado::Error& e) {
        return fault(soap, true, e.message());
    }
    try {
        const QVector<ado::UpdateError> errors = db_.applyUpdates(provider, delta, MaxErrors);
        response.ErrorCount = int(errors.size());
        response.Errors = kxsoap::toBinary(soap, ado::encodeUpdateErrors(delta.fields, errors));
        return answered(soap, QStringLiteral("%1 cambios, %2 errores").arg(delta.changes.size()).arg(errors.size()));
    } catch (const Refusal& e) {
        return fault(soap, true, e.message());
    } catch (const ado::Error& e) {
        return fault(soap, false, e.message());
    }
}

}  // namespace soapkx
