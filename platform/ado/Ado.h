// The ADO-like database layer: connections, static-cursor datasets and commands.
// One API for every database the programs touch; providers do the real work.
// Each piece has its own header; this one brings them all.
#pragma once

#include "AdoCommand.h"
#include "AdoConnection.h"
#include "AdoConnectionString.h"
#include "AdoDataSet.h"
#include "AdoError.h"
#include "AdoProvider.h"
#include "AdoTransaction.h"
#include "AdoTypes.h"
