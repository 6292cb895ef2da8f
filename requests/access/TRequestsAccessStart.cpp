#include "TRequestsAccessStart.h"

#include "TWaitCursor.h"
#include "modDataBusinessSOAP.h"

TRequestsAccessStart::TRequestsAccessStart(TRequestsAccessMode Mode, ado::Connection* Connection,
                                           TDataBusinessSOAP* SOAP, int LastPackage)
    : Mode_(Mode), Connection_(Connection), SOAP_(SOAP), LastPackage_(LastPackage)
{
}

bool TRequestsAccessStart::Open(const std::function<bool()>& OpenDirect) const
{
    switch (Mode_) {
    case maDirectAccess:
        return Connection_ && OpenDirect && OpenDirect();
    case maSOAPAccess:
        return SOAP_ && SOAP_->Initialize();
    default:
        return false;
    }
}

bool TRequestsAccessStart::UpdateSchema(QString& MsgError) const
{
    MsgError.clear();
    TWaitCursor Wait;
    switch (Mode_) {
    case maDirectAccess: {
        if (!Connection_)
            return false;
        TDataBusinessADOActualizaSOL Engine(LastPackage_);
        return Engine.ActualizaEstructuraBD(Connection_->connectionString(), MsgError);
    }
    case maSOAPAccess:
        return SOAP_ && SOAP_->UpdateDB_Structure();
    default:
        return true;
    }
}

TRequestsAccessStart::TResult TRequestsAccessStart::Run(const std::function<bool()>& OpenDirect,
                                                        QString& MsgError) const
{
    MsgError.clear();
    if (!Open(OpenDirect))
        return TResult::NotOpened;
    return UpdateSchema(MsgError) ? TResult::Done : TResult::NotUpdated;
}
