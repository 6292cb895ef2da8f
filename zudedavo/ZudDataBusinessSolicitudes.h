// Zudedavo's direct access object: the request list and the mail account read on its own
// connection CnSolicitud.
#pragma once

#include "TSMTPAccount.h"
#include "modDataBusinessSolicitudes.h"

namespace zudedavo {

class TDataBusinessSolicitudes : public ::TDataBusinessSolicitudes {
    Q_OBJECT
public:
    using ::TDataBusinessSolicitudes::TDataBusinessSolicitudes;

    void CloseDataSet(ado::DataSet* DataSet);
    // Runs SQL through ADOcmdSelect into DataSet; true when it has a row. Errors are raised.
    bool OpenCommand(const QString& SQL, const QVariantList& Values, ado::DataSet* DataSet);
    bool SelectSolicitudes(ado::DataSet& DataSet, const QString& Where, const QString& Order);
    bool Selectkxsmtp(ado::DataSet& DataSet, const QString& Where, const QString& Order);
    // False (Account untouched) without the row; else whether the account is usable.
    bool GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account);
};

}  // namespace zudedavo
