#include "ZudDataBusinessSOAP.h"

#include "modPublic.h"
#include "ScopeGuard.h"

namespace zudedavo {

TDataBusinessSOAP::TDataBusinessSOAP(QObject* Owner, const QString& PathAplicacion)
    : ::TDataBusinessSOAP(TSOAPProgram::Zudedavo, Owner, PathAplicacion)
{
    cdskxsmtp.setRemoteServer(&SOAPDataConnection);
    cdskxsmtp.setProviderName(QStringLiteral("dspKXkxsmtp"));
}

bool TDataBusinessSOAP::SelectSolicitudes(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order)
{
    CloseClientDataSet(DataSet);
    const QString SQL = SolicitudesSelectText(true, ParamZudedavo.IdIdiomaSetup) + Where + Order;
    const bool Result = OpenClientDataSet(DataSet, SQL);
    SOAPDataConnection.Close();
    return Result;
}

bool TDataBusinessSOAP::Selectkxsmtp(ado::ClientDataSet& DataSet, const QString& Where, const QString& Order)
{
    CloseClientDataSet(DataSet);
    const bool Result = OpenClientDataSet(DataSet, QStringLiteral("SELECT * FROM kxsmtp ") + Where + Order);
    SOAPDataConnection.Close();
    return Result;
}

bool TDataBusinessSOAP::GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account)
{
    const QString Where = QStringLiteral(" WHERE Idsmtp = %1 ").arg(Idsmtp);
    const kx::ScopeGuard Done([this] {
        CloseClientDataSet(cdskxsmtp);
        SOAPDataConnection.Close();
    });
    if (!Selectkxsmtp(cdskxsmtp, Where, QString()))
        return false;
    cdskxsmtp.first();
    if (cdskxsmtp.isEmpty())
        Account = TSMTPAccount();
    else
        ReadSMTPAccountRow(cdskxsmtp, Account);
    return Account.Usable();
}

}  // namespace zudedavo
