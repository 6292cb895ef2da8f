#include "modDataBusinessSolicitudes.h"

#include "modDatos.h"
#include "RequestsSqlText.h"

#include <QCoreApplication>

#include <optional>

namespace {

TDatos& datos()
{
    if (!Datos)
        throw ado::Error(QStringLiteral("EAccessViolation"),
                         QCoreApplication::translate("TDataBusinessSolicitudes",
                                                     "El módulo de conexión no está creado."));
    return *Datos;
}

}  // namespace

TDataBusinessSolicitudes::TDataBusinessSolicitudes(QObject* owner)
    : QObject(owner)
{
    dsTmp.setConnection(&CnSolicitud);
    ADOcmdSelect.setConnection(&CnSolicitud);
}

TDataBusinessSolicitudes::~TDataBusinessSolicitudes()
{
    dsTmp.close();
    CnSolicitud.close();
}

bool TDataBusinessSolicitudes::SelectInto(ado::DataSet& DataSet, const QString& Head, const QString& Where,
                                          const QString& Order, bool BindToRequests)
{
    TDatos& d = datos();
    d.CloseDataSet(&DataSet);
    if (BindToRequests)
        DataSet.setConnection(&d.CnSolicitud);
    return d.OpenCommand(Head + Where + Order, {}, &DataSet);
}

bool TDataBusinessSolicitudes::SelectHistEmail(ado::DataSet& DataSet, const QString& Where, const QString& Order)
{
    return SelectInto(DataSet, QStringLiteral("SELECT * FROM HistEmail "), Where, Order, true);
}

bool TDataBusinessSolicitudes::SelectRequest(ado::DataSet& DataSet, const QString& Where, const QString& Order)
{
    return SelectInto(DataSet, QStringLiteral("SELECT * FROM Request "), Where, Order, true);
}

bool TDataBusinessSolicitudes::SelectUsers(ado::DataSet& DataSet, const QString& Where, const QString& Order)
{
    return SelectInto(DataSet, QStringLiteral("SELECT * FROM Users "), Where, Order, false);
}

bool TDataBusinessSolicitudes::DeleteHistEmail(const QString& Where)
{
    try {
        datos().CnSolicitud.execute(DeleteSQLText(QStringLiteral("HistEmail")) + Where);
        return true;
    } catch (const std::exception&) {
        LogCurrentException();
        return false;
    }
}

bool TDataBusinessSolicitudes::DeleteUser(int IdUser)
{
    const QString condition = QStringLiteral(" WHERE Id_User = %1 ").arg(IdUser);
    try {
        ado::Connection& cn = datos().CnSolicitud;
        // All three or none: a user is never left half deleted.
        std::optional<ado::Transaction> transaction;
        if (!cn.inTransaction())
            transaction.emplace(cn);
        for (const char* table : {"HistEmail", "HistMovil", "Users"})
            cn.execute(DeleteSQLText(QLatin1String(table)) + condition);
        if (transaction)
            transaction->commit();
        return true;
    } catch (const std::exception&) {
        LogCurrentException();
        return false;
    }
}

bool TDataBusinessSolicitudes::InicializaCN(const QString& Provider, const QString& FileName)
{
    dsTmp.close();
    CnSolicitud.close();
    CnSolicitud.setConnectionString(ado::jetConnectionString(FileName, QStringLiteral("Admin"), std::nullopt, Provider));
    CnSolicitud.open();
    return CnSolicitud.connected();
}
