// The request store through the SOAP service's dataset providers.
#pragma once

#include "ClientDataSet.h"
#include "TZudRequestStore.h"
#include "ZudDataBusinessSOAP.h"

#include <memory>

class TZudRequestStoreSOAP : public TZudRequestStore {
public:
    TZudRequestStoreSOAP();
    ~TZudRequestStoreSOAP() override;
    bool Open(const TParamZudedavo& Params, QString& Missing) override;
    bool SelectSolicitudes(const QString& Where, const QString& Order, ado::DataSet& Into) override;
    bool GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account) override;
    bool UpdateSchema(QString& MsgError) override;

private:
    std::unique_ptr<zudedavo::TDataBusinessSOAP> Business_;
    ado::ClientDataSet cdsSolicitud;
};
