// Requests.cfg of a data folder: where each program reads its access mode and database from.
#pragma once

#include "FileError.h"  // kx::FileError, raised by LoadRequestsConfig
#include "ProfileFile.h"
#include "RequestsSettings.h"

#include <QString>

inline const QString RequestsConfigFile = QStringLiteral("Requests.cfg");

// Requests.cfg of a data folder.
kx::ProfileFile RequestsConfig(const QString& PathAplicacion);

// Requsers: reads Requests.cfg of cfgGenKX9.PathAplicacion into cfgGenKX9, writing an empty
// Mode and Path when they read empty. Throws kx::FileError when that write cannot be made.
void LoadRequestsConfig();
// Zudedavo, Reqmobile: reads Requests.cfg of Params.PathAplicacion; writes nothing.
void ReadRequestsConfig(TRequestsParams& Params);
