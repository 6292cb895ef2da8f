#include "ZudDataBusinessSolicitudes.h"

#include "modPublic.h"
#include "ScopeGuard.h"

#include <QCoreApplication>

QString SolicitudesSelectText(bool Soap, const QString& Language)
{
    // the language code comes from a file: quoted, so it stays a literal
    const QString Code = QuotedStr(Language);
    const QString Head = QStringLiteral(
        "SELECT Request.Id_Request,   Request.Description,   Request.Id_Req_Status,   Request.Id_User,  "
        "Request_Status.Id_Status,   Request_Status.Status_dt,   Request_Status.Id_UserStatus,   "
        "Request_Status.Comments,   Request.Urgent,   Request.RepairNotice,   Status.Description AS Status_desc,   "
        "Users.UserName AS User_Name,   Users.Department,   Users.Group2 FROM (((Request INNER JOIN Request_Status ON "
        "Request.Id_Req_Status = Request_Status.Id_Req_Status) INNER JOIN Status ON  (Request_Status.Id_Status = "
        "Status.Id_Status ");
    if (Soap)
        return Head + QStringLiteral("AND Id_Language = %1 )) INNER JOIN Users ON (Request.Id_User = Users.Id_User "
                                     "AND Users.Id_Language=%1 )) ").arg(Code);
    return Head + QStringLiteral("AND Status.Id_Language = %1)) INNER JOIN Users ON (Request.Id_User = Users.Id_User "
                                 "AND Users.Id_Language = %1)) ").arg(Code);
}

namespace zudedavo {

void TDataBusinessSolicitudes::CloseDataSet(ado::DataSet* DataSet)
{
    if (DataSet)
        DataSet->close();
}

bool TDataBusinessSolicitudes::OpenCommand(const QString& SQL, const QVariantList& Values, ado::DataSet* DataSet)
{
    CloseDataSet(DataSet);
    ADOcmdSelect.setConnection(DataSet->connection() ? DataSet->connection() : &CnSolicitud);
    ADOcmdSelect.setCommandText(SQL);
    const int Declared = int(ADOcmdSelect.parameterNames().size());
    for (int i = 0; i < Declared && i < Values.size(); ++i)
        ADOcmdSelect.setParameter(i, Values.at(i));
    DataSet->setResult(ADOcmdSelect.executeQuery());
    return !DataSet->isEmpty();
}

bool TDataBusinessSolicitudes::SelectSolicitudes(ado::DataSet& DataSet, const QString& Where, const QString& Order)
{
    CloseDataSet(&DataSet);
    const QString SQL = SolicitudesSelectText(false, ParamZudedavo.IdIdiomaSetup) + Where + Order;
    return OpenCommand(SQL, {}, &DataSet);
}

bool TDataBusinessSolicitudes::Selectkxsmtp(ado::DataSet& DataSet, const QString& Where, const QString& Order)
{
    return OpenCommand(QStringLiteral("SELECT * FROM kxsmtp ") + Where + Order, {}, &DataSet);
}

bool TDataBusinessSolicitudes::GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account)
{
    const QString Where = QStringLiteral(" WHERE Idsmtp = %1 ").arg(Idsmtp);
    dsTmp.setConnection(&CnSolicitud);
    const kx::ScopeGuard CloseTmp([this] { CloseDataSet(&dsTmp); });
    if (!Selectkxsmtp(dsTmp, Where, QString()))
        return false;
    dsTmp.first();
    ReadSMTPAccountRow(dsTmp, Account);
    return Account.Usable();
}

}  // namespace zudedavo
