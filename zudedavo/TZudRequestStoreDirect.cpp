#include "TZudRequestStoreDirect.h"

#include "TRequestsAccessStart.h"
#include "ScopeGuard.h"
#include "modPublic.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

TRequestsAccessStart DirectStart(zudedavo::TDataBusinessSolicitudes& Business)
{
    return TRequestsAccessStart(maDirectAccess, &Business.CnSolicitud, nullptr);
}

}  // namespace

bool TZudRequestStoreDirect::Open(const TParamZudedavo& Params, QString& Missing)
{
    const QString& FileName = Params.ArchivoSol;
    if (!QFileInfo(FileName).isFile()) {
        Missing = QCoreApplication::translate("TfrmZudedavo", "No existe la base de datos: ") + QStringLiteral(" ") +
                  FileName;
        return false;
    }
    return DirectStart(Business_).Open([&] { return Business_.InicializaCN(Params.ProveedorOLEDB, FileName); });
}

bool TZudRequestStoreDirect::SelectSolicitudes(const QString& Where, const QString& Order, ado::DataSet& Into)
{
    const kx::ScopeGuard CloseSolicitud([this] { Business_.CloseDataSet(&dsSolicitud); });
    if (!Business_.SelectSolicitudes(dsSolicitud, Where, Order))
        return false;
    CopyRows(dsSolicitud, Into);
    return true;
}

bool TZudRequestStoreDirect::GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account)
{
    return Business_.GetSMTPAccount(Idsmtp, Account);
}

bool TZudRequestStoreDirect::UpdateSchema(QString& MsgError)
{
    return DirectStart(Business_).UpdateSchema(MsgError);
}
