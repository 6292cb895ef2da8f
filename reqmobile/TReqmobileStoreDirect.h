// The request store on the database file: both rows and the cloud row's removal in one local
// transaction, committed only once the cloud row is gone.
#pragma once

#include "TReqmobileStore.h"

#include <QCoreApplication>

class TDataBusinessSolicitudesMovil;
class TRequestsAccessStart;

class TReqmobileStoreDirect : public TReqmobileStore {
    Q_DECLARE_TR_FUNCTIONS(TReqmobileStoreDirect)
public:
    TReqmobileStoreDirect();
    ~TReqmobileStoreDirect() override;

    bool Open(const TParamMovil& Params, const QString& ArchivoSol, QString& Missing) override;
    bool UpdateSchema(QString& MsgError) override;
    bool Store(const TSolicitudNube& Row, const std::function<bool()>& TakeCloudRow, QString& MsgError) override;
    void Close() override;

    TDataBusinessSolicitudesMovil* Business() const { return Business_.get(); }

private:
    TRequestsAccessStart Start() const;

    std::unique_ptr<TDataBusinessSolicitudesMovil> Business_;
};
