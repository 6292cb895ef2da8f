#include "TReqmobileStoreSOAP.h"

#include "TRequestsAccessStart.h"
#include "modDataBusinessSOAP.h"
#include "modDatos.h"
#include "modKXCloud_Public.h"

TReqmobileStoreSOAP::TReqmobileStoreSOAP() = default;

TReqmobileStoreSOAP::~TReqmobileStoreSOAP() { Close(); }

bool TReqmobileStoreSOAP::Open(const TParamMovil& Params, const QString& ArchivoSol, QString& Missing)
{
    Q_UNUSED(ArchivoSol);  // the access object reads the address from Requests.cfg itself
    Missing.clear();
    Close();
    Business_ = std::make_unique<TDataBusinessSOAP>(TSOAPProgram::Reqmobile, nullptr, Params.PathAplicacion);
    const bool Result = TRequestsAccessStart(maSOAPAccess, nullptr, Business_.get()).Open({});  // shows its own error
    Business_->SOAPDataConnection.Close();
    return Result;
}

bool TReqmobileStoreSOAP::UpdateSchema(QString& MsgError)
{
    return TRequestsAccessStart(maSOAPAccess, nullptr, Business_.get()).UpdateSchema(MsgError);
}

bool TReqmobileStoreSOAP::Store(const TSolicitudNube& Row, const std::function<bool()>& TakeCloudRow,
                                QString& MsgError)
{
    if (!Business_)
        return false;
    // A text the service cannot take whole keeps its row in the cloud, logged; the rest go on.
    try {
        TDataBusinessSOAP::ValidaTextos({Row.Description, Row.Solicitante, Row.Comentario});
    } catch (const ado::Error& E) {
        MsgError = E.message();
        LogCurrentException();
        return false;
    }
    if (!TakeCloudRow())
        return false;
    return Business_->Nueva_SOL(-1, Row.Description, Row.Solicitante, Row.Comentario, Row.Urgent, false, true,
                                Row.FechaHora, Row.Foto);
}

void TReqmobileStoreSOAP::Close()
{
    if (!Business_)
        return;
    Business_->UnInitialize(true);
    Business_.reset();
}
