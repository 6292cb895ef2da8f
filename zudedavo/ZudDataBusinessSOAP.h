// Zudedavo's SOAP access object: the request list and the mail account read through the
// service's dataset providers.
#pragma once

#include "TSMTPAccount.h"
#include "modDataBusinessSOAP.h"

namespace zudedavo {

class TDataBusinessSOAP : public ::TDataBusinessSOAP {
    Q_OBJECT
public:
    explicit TDataBusinessSOAP(QObject* Owner, const QString& PathAplicacion);

    // Never raise for a failed open: false, with the connection closed.
    bool SelectSolicitudes(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order);
    bool Selectkxsmtp(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order);
    // An absent row reads as empty values (and so gives false).
    bool GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account);

    ado::ClientDataSet cdskxsmtp;
};

}  // namespace zudedavo
