// Reqmobile's request store: one downloaded request written with its first status record, the
// same whichever way the program reaches the request database (directly or through the SOAP
// service). The access mode is looked at once, when the store is made.
#pragma once

#include "RequestsSettings.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
struct TParamMovil;

// The values of one cloud row while it is stored.
struct TSolicitudNube {
    qint64 IdNube = 0;
    QString Description;
    QString Solicitante;
    QString Comentario;
    QDateTime FechaHora;
    bool Urgent = false;
    QIODevice* Foto = nullptr;  // may be null or empty: no photo
};

class TReqmobileStore {
public:
    virtual ~TReqmobileStore() = default;

    // The store of the access mode; null when no mode is set.
    static std::unique_ptr<TReqmobileStore> Create(TRequestsAccessMode Mode);

    // Opens the database file or service address ArchivoSol. Missing gets the message to show
    // when there is nothing to open (then false); other failures give false with Missing empty
    // (the access object has shown them). Errors of the open are raised.
    virtual bool Open(const TParamMovil& Params, const QString& ArchivoSol, QString& Missing) = 0;
    // Brings the database's structure up to date; false with MsgError (may be empty).
    virtual bool UpdateSchema(QString& MsgError) = 0;
    // Stores Row as a request of a mobile user with its first status (reported). TakeCloudRow
    // removes the row from the cloud, not yet for good; it runs once, before the store's own
    // write is final, and its false (or its error) leaves nothing stored. False when nothing
    // was stored, with the database's message in MsgError where there is one; errors of the
    // service are raised.
    virtual bool Store(const TSolicitudNube& Row, const std::function<bool()>& TakeCloudRow, QString& MsgError) = 0;
    // Ends the access; the store may be opened again.
    virtual void Close() = 0;
};
