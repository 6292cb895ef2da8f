// The request store through the SOAP service: the service writes both rows; the cloud row is
// taken first and given back when the service did not store the request.
#pragma once

#include "TReqmobileStore.h"

class TDataBusinessSOAP;

class TReqmobileStoreSOAP : public TReqmobileStore {
public:
    TReqmobileStoreSOAP();
    ~TReqmobileStoreSOAP() override;

    bool Open(const TParamMovil& Params, const QString& ArchivoSol, QString& Missing) override;
    bool UpdateSchema(QString& MsgError) override;
    bool Store(const TSolicitudNube& Row, const std::function<bool()>& TakeCloudRow, QString& MsgError) override;
    void Close() override;

private:
    std::unique_ptr<TDataBusinessSOAP> Business_;
};
