// The request store on the database file, through Zudedavo's direct access object.
#pragma once

#include "TZudRequestStore.h"
#include "ZudDataBusinessSolicitudes.h"

class TZudRequestStoreDirect : public TZudRequestStore {
public:
    bool Open(const TParamZudedavo& Params, QString& Missing) override;
    bool SelectSolicitudes(const QString& Where, const QString& Order, ado::DataSet& Into) override;
    bool GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account) override;
    bool UpdateSchema(QString& MsgError) override;

private:
    zudedavo::TDataBusinessSolicitudes Business_;
    ado::DataSet dsSolicitud;
};
