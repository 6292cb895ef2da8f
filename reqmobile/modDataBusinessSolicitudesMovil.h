// Reqmobile's writes on the request database in direct mode: one request row and its first
// status row, each by its own operation; the caller holds the transaction and takes the ids
// inside it, so that no other writer can take the same ones meanwhile.
#pragma once

#include "modDataBusinessSolicitudes.h"

#include <QDateTime>

class QIODevice;

class TDataBusinessSolicitudesMovil : public TDataBusinessSolicitudes {
    Q_OBJECT
public:
    explicit TDataBusinessSolicitudesMovil(QObject* Owner = nullptr);

    // The largest id plus one (1 for an empty table or one without a positive id); errors raise.
    qint32 getNextIdRequest();
    qint32 getNextIdReqStatus();

    // Never raise for an error of the database: false with its message in MsgError.
    // Foto1 (may be null) is stored whole from its start; an empty one stores null.
    bool Agrega_SOL(qint32 IdRequest, qint32 IdReqStatus, qint32 IdUser, const QString& Description, bool Urgent,
                    bool RepairNotice, bool EsMovilizer, QIODevice* Foto1, QString& MsgError);
    bool Agrega_SOL_Seguimiento(qint32 IdRequest, qint32 IdReqStatus, qint32 IdStatus, qint32 IdUser, qint32 Tipo,
                                const QString& Solicitante, const QString& Comentario, const QDateTime& FechaHora,
                                QString& MsgError);

    ado::DataSet dsInsertRequest;  // on CnSolicitud
    ado::Command ADOcmdUpdate;     // on CnSolicitud

private:
    void AsignaConsulta(const QString& Query);
    qint32 getNextId(const QString& Query);
    bool EjecutaComando(const QString& Sentencia, const QVariantList& Valores, QString& MsgError);
};
