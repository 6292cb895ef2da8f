// Zudedavo's request store: what the poll and the configuration read of the request database,
// the same whichever way the program reaches it (directly or through the SOAP service). The
// access mode is looked at once, when the store is made.
#pragma once

#include "Ado.h"
#include "TSMTPAccount.h"
#include "RequestsSettings.h"

#include <QString>

#include <memory>

struct TParamZudedavo;

class TZudRequestStore {
public:
    virtual ~TZudRequestStore() = default;

    // The store of the access mode; null when no mode is set.
    static std::unique_ptr<TZudRequestStore> Create(TRequestsAccessMode Mode);

    // Opens the access the settings name. Missing gets the message to show when there is
    // nothing to open (then false); other failures give false with Missing empty.
    virtual bool Open(const TParamZudedavo& Params, QString& Missing) = 0;
    // The waiting requests of the condition, copied into Into (kept in memory). True when the
    // select gave a list: directly only a list with rows, through the service also an empty one.
    // Errors of the database are raised.
    virtual bool SelectSolicitudes(const QString& Where, const QString& Order, ado::DataSet& Into) = 0;
    // The mail account of row Idsmtp; whether it is usable.
    virtual bool GetSMTPAccount(qint32 Idsmtp, TSMTPAccount& Account) = 0;
    // Brings the database's structure up to date; false with MsgError (may be empty).
    virtual bool UpdateSchema(QString& MsgError) = 0;

protected:
    // The rows of an open select into Into; a closed or field-less one leaves Into as it is.
    static void CopyRows(const ado::DataSet& Source, ado::DataSet& Into);
};
