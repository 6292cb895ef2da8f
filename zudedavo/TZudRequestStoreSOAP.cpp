#include "TZudRequestStoreSOAP.h"

#include "TRequestsAccessStart.h"
#include "ScopeGuard.h"
#include "modPublic.h"

namespace {

TRequestsAccessStart SOAPStart(zudedavo::TDataBusinessSOAP* Business)
{
    return TRequestsAccessStart(maSOAPAccess, nullptr, Business);
}

}  // namespace

TZudRequestStoreSOAP::TZudRequestStoreSOAP()
{
    cdsSolicitud.setProviderName(QStringLiteral("dspViewSolicitudes"));
}

TZudRequestStoreSOAP::~TZudRequestStoreSOAP()
{
    if (Business_)
        Business_->UnInitialize(false);
}

bool TZudRequestStoreSOAP::Open(const TParamZudedavo& Params, QString& /*Missing*/)
{
    Business_ = std::make_unique<zudedavo::TDataBusinessSOAP>(nullptr, Params.PathAplicacion);
    const bool Result = SOAPStart(Business_.get()).Open({});
    Business_->SOAPDataConnection.Close();
    cdsSolicitud.setRemoteServer(&Business_->SOAPDataConnection);
    return Result;
}

bool TZudRequestStoreSOAP::SelectSolicitudes(const QString& Where, const QString& Order, ado::DataSet& Into)
{
    const kx::ScopeGuard CloseSolicitud([this] { Business_->CloseClientDataSet(cdsSolicitud); });
    if (!Business_->SelectSolicitudes(cdsSolicitud, Where, Order))
        return false;
    CopyRows(cdsSolicitud, Into);
    return true;
}

bool TZudRequestStoreSOAP::GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account)
{
    return Business_ && Business_->GetSMTPAccount(Idsmtp, Account);
}

bool TZudRequestStoreSOAP::UpdateSchema(QString& MsgError)
{
    return SOAPStart(Business_.get()).UpdateSchema(MsgError);
}
