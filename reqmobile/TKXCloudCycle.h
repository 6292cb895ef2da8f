// Reqmobile's download cycle without a window: reads every row of the account's cloud table,
// stores each through the request store and takes it out of the cloud, and builds the alert
// text of what arrived. The window runs it from its timer and shows what it reports.
#pragma once

#include "Ado.h"
#include "modKXCloud_Config.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>

class TReqmobileStore;
struct TSolicitudNube;

class TKXCloudCycle {
    Q_DECLARE_TR_FUNCTIONS(TKXCloudCycle)
public:
    explicit TKXCloudCycle(const TConfigNube& Config);
    TKXCloudCycle(const TKXCloudCycle&) = delete;
    TKXCloudCycle& operator=(const TKXCloudCycle&) = delete;

    // Where the rows go (not owned); without one no row is stored.
    void SetStore(TReqmobileStore* Store) { Store_ = Store; }

    // What the alert shows: its messages are cleared before a cycle's rows are stored, and a
    // cycle that stored rows hands over its text.
    std::function<void()> LimpiaAvisos;
    std::function<void(const QStringList& Lines)> Avisa;

    bool ConectaNube(QString& Msg);
    void DesconectaNube();
    // Raises when the query fails, with Msg set.
    bool ValidaCuentaNube(QString& Msg);

    // One cycle. An unreachable cloud ends it silently (the cause is logged); a failing row
    // query raises, which ends the program.
    void Descarga();
    bool AbreSolicitudesNube(const QString& Query);
    bool ProcesaSolicitudes();
    bool GuardaSolicitud(const TSolicitudNube& Row, QString& MsgError);
    void MuestraAviso(int Count);
    static void ArmaTextoAviso(QStringList& Lines, int Count);

    int TotNuevos() const { return FTotNuevos; }
    const QString& NomTabla() const { return FNomTabla; }

    ado::Connection CnNube;
    ado::DataSet cdsReqNube;  // on CnNube: every row of the account's table

private:
    TConfigNube Config_;
    TReqmobileStore* Store_ = nullptr;
    QString FNomTabla;
    int FTotNuevos = 0;
};
