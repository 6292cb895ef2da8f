// Direct access to the request database (mode maDirectAccess).
// Requsers uses the five operations over Datos.CnSolicitud; Zudedavo and Reqmobile
// derive from this class, open its own connection with InicializaCN and add their reads
// and writes on CnSolicitud, dsTmp and ADOcmdSelect.
#pragma once

#include "Ado.h"

#include <QObject>
#include <QString>

class TDataBusinessSolicitudes : public QObject {
    Q_OBJECT
public:
    explicit TDataBusinessSolicitudes(QObject* owner = nullptr);
    ~TDataBusinessSolicitudes() override;

    // Requsers: selects into the caller's dataset; errors reach the caller.
    bool SelectHistEmail(ado::DataSet& DataSet, const QString& Where, const QString& Order);
    bool SelectRequest(ado::DataSet& DataSet, const QString& Where, const QString& Order);
    // Runs on the dataset's own connection, as the caller bound it.
    bool SelectUsers(ado::DataSet& DataSet, const QString& Where, const QString& Order);
    // Never raise: false when a statement failed.
    bool DeleteHistEmail(const QString& Where);
    bool DeleteUser(int IdUser);

    // Zudedavo and Reqmobile: opens CnSolicitud on FileName; errors of the open reach the caller.
    bool InicializaCN(const QString& Provider, const QString& FileName);

    ado::Connection CnSolicitud;
    ado::DataSet dsTmp;         // on CnSolicitud
    ado::Command ADOcmdSelect;  // on CnSolicitud

protected:
    bool SelectInto(ado::DataSet& DataSet, const QString& Head, const QString& Where,
                    const QString& Order, bool BindToRequests);
};
