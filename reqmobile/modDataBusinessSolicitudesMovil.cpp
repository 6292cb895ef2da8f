#include "modDataBusinessSolicitudesMovil.h"

#include <QIODevice>

TDataBusinessSolicitudesMovil::TDataBusinessSolicitudesMovil(QObject* Owner) : TDataBusinessSolicitudes(Owner) {}

void TDataBusinessSolicitudesMovil::AsignaConsulta(const QString& Query)
{
    dsTmp.setConnection(&CnSolicitud);
    dsTmp.close();
    dsTmp.setCommandText(Query);
}

qint32 TDataBusinessSolicitudesMovil::getNextId(const QString& Query)
{
    AsignaConsulta(Query);
    struct Closer {
        ado::DataSet& Ds;
        ~Closer() { Ds.close(); }
    } Close{dsTmp};
    dsTmp.open();
    if (!dsTmp.isEmpty()) {
        const qint64 MaxId = dsTmp.asInteger(QStringLiteral("MaxId"));
        if (MaxId > 0)
            return qint32(MaxId + 1);
    }
    return 1;
}

qint32 TDataBusinessSolicitudesMovil::getNextIdRequest()
{
    return getNextId(QStringLiteral("SELECT Max(id_Request) as MaxId FROM Request "));
}

qint32 TDataBusinessSolicitudesMovil::getNextIdReqStatus()
{
    return getNextId(QStringLiteral("SELECT Max(Id_Req_Status) as MaxId FROM Request_Status "));
}

bool TDataBusinessSolicitudesMovil::Agrega_SOL(qint32 IdRequest, qint32 IdReqStatus, qint32 IdUser,
                                               const QString& Description, bool Urgent, bool RepairNotice,
                                               bool EsMovilizer, QIODevice* Foto1, QString& MsgError)
{
    try {
        dsInsertRequest.setConnection(&CnSolicitud);
        dsInsertRequest.close();
        dsInsertRequest.setCommandText(QStringLiteral("SELECT * FROM Request WHERE Id_Request = -100"));
        dsInsertRequest.open();
        dsInsertRequest.append();
        dsInsertRequest.setValue(QStringLiteral("Id_Request"), IdRequest);
        dsInsertRequest.setValue(QStringLiteral("Description"), Description);
        dsInsertRequest.setValue(QStringLiteral("Id_Req_Status"), IdReqStatus);
        dsInsertRequest.setValue(QStringLiteral("Id_User"), IdUser);
        dsInsertRequest.setValue(QStringLiteral("Urgent"), Urgent);
        dsInsertRequest.setValue(QStringLiteral("RepairNotice"), RepairNotice);
        dsInsertRequest.setValue(QStringLiteral("EsMovilizer"), EsMovilizer);
        if (Foto1 && Foto1->size() > 0) {
            Foto1->seek(0);
            dsInsertRequest.setValue(QStringLiteral("Foto1"), Foto1->readAll());
        } else {
            dsInsertRequest.setValue(QStringLiteral("Foto1"), QVariant());
        }
        dsInsertRequest.post();
        dsInsertRequest.close();
        return true;
    } catch (const ado::Error& E) {
        if (dsInsertRequest.active())
            dsInsertRequest.cancel();
        MsgError = E.message();
        return false;
    }
}

bool TDataBusinessSolicitudesMovil::Agrega_SOL_Seguimiento(qint32 IdRequest, qint32 IdReqStatus, qint32 IdStatus,
                                                           qint32 IdUser, qint32 Tipo, const QString& Solicitante,
                                                           const QString& Comentario, const QDateTime& FechaHora,
                                                           QString& MsgError)
{
    const QVariantList Valores = {IdReqStatus, IdRequest, IdStatus, FechaHora, Comentario, IdUser, Solicitante, Tipo};
    return EjecutaComando(
        QStringLiteral("INSERT INTO Request_Status(   Id_Req_Status, Id_Request, Id_Status, Status_dt, Comments, "
                       "Id_UserStatus, UserNameKX, StatusType) VALUES (  :pIdReqStatus, :pIdRequest, :pIdStatus, "
                       ":pStatusdt, :pComments, :pIdUserStatus, :UserNameKX, :pStatusType) "),
        Valores, MsgError);
}

bool TDataBusinessSolicitudesMovil::EjecutaComando(const QString& Sentencia, const QVariantList& Valores,
                                                   QString& MsgError)
{
    ADOcmdUpdate.setConnection(&CnSolicitud);
    ADOcmdUpdate.setCommandText(Sentencia);  // drops the previous statement and its parameters
    try {
        for (int I = 0; I < ADOcmdUpdate.parameterNames().size(); ++I)
            ADOcmdUpdate.setParameter(I, Valores.value(I));
        ADOcmdUpdate.execute();
        return true;
    } catch (const ado::Error& E) {
        MsgError = E.message();
        return false;
    }
}
