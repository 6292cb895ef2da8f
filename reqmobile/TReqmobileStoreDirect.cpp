#include "TReqmobileStoreDirect.h"

#include "TRequestsAccessStart.h"
#include "modDataBusinessSolicitudesMovil.h"
#include "modKXCloud_Public.h"

#include <QFileInfo>

TReqmobileStoreDirect::TReqmobileStoreDirect() = default;
TReqmobileStoreDirect::~TReqmobileStoreDirect() = default;

bool TReqmobileStoreDirect::Open(const TParamMovil& Params, const QString& ArchivoSol, QString& Missing)
{
    Missing.clear();
    Close();
    if (!QFileInfo::exists(ArchivoSol)) {
        Missing = tr("No existe la base de datos: ") + QStringLiteral(" ") + ArchivoSol;
        return false;
    }
    Business_ = std::make_unique<TDataBusinessSolicitudesMovil>();
    return Start().Open([&] { return Business_->InicializaCN(Params.ProveedorOLEDB, ArchivoSol); });
}

bool TReqmobileStoreDirect::UpdateSchema(QString& MsgError)
{
    return Start().UpdateSchema(MsgError);
}

TRequestsAccessStart TReqmobileStoreDirect::Start() const
{
    // PKG-007 comes with Requsers and Zudedavo.
    return TRequestsAccessStart(maDirectAccess, Business_ ? &Business_->CnSolicitud : nullptr, nullptr, 6);
}

bool TReqmobileStoreDirect::Store(const TSolicitudNube& Row, const std::function<bool()>& TakeCloudRow,
                                  QString& MsgError)
{
    if (!Business_)
        return false;
    TDataBusinessSolicitudesMovil& B = *Business_;
    try {
        // The ids are taken inside the write transaction: no other writer can take them meanwhile.
        ado::Transaction Local(B.CnSolicitud);
        const qint32 IdRequest = B.getNextIdRequest();
        const qint32 IdReqStatus = B.getNextIdReqStatus();
        if (IdRequest <= 0 || IdReqStatus <= 0)
            return false;
        if (!B.Agrega_SOL(IdRequest, IdReqStatus, -1, Row.Description, Row.Urgent, false, true, Row.Foto, MsgError)
            || !B.Agrega_SOL_Seguimiento(IdRequest, IdReqStatus, 1, -1, 1, Row.Solicitante, Row.Comentario,
                                         Row.FechaHora, MsgError))
            return false;
        if (!TakeCloudRow())
            return false;
        Local.commit();
        return true;
    } catch (const ado::Error& E) {
        MsgError = E.message();
        return false;
    }
}

void TReqmobileStoreDirect::Close() { Business_.reset(); }
