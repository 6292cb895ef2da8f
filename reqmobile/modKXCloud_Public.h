// Reqmobile's settings record and its start-up checks.
#pragma once

#include "Registry.h"
#include "RequestsSettings.h"

#include <QDate>
#include <QString>

// The one settings record of Reqmobile, filled once at start.
struct TParamMovil : TRequestsParams {
    QDate FechaSistema;           // the day of the start
    bool Cfg_Start_Auto = false;  // the Run value "KXCloud" names an existing file
};

extern TParamMovil ParamMovil;
// Why Reqmobile will not run; empty when it may.
extern QString MensajeInicio;

inline const QString& RunKey = reg::RunKeyPath;
inline const QString RunValueName = QStringLiteral("KXCloud");

// Fills ParamMovil from the registry and Requests.cfg (never raises).
void InicializaParametros();
// True when an access mode is configured; otherwise false with the reason in Msg.
bool ModoConexionValido(QString& Msg);
