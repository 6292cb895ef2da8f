// A program's start on the request database: the access of its mode opened, then the schema
// brought up to date. Each step answers success and, for the update, the engine's text; the
// program says in its own words what failed.
#pragma once

#include "RequestsSettings.h"
#include "modDataBusinessADOActualizaSOL.h"

#include <QString>

#include <functional>

class TDataBusinessSOAP;

class TRequestsAccessStart {
public:
    enum class TResult { Done, NotOpened, NotUpdated };

    // Direct mode works on Connection, SOAP mode on SOAP (neither owned; the other may be
    // null). LastPackage: the last package of the program's upgrade engine.
    TRequestsAccessStart(TRequestsAccessMode Mode, ado::Connection* Connection, TDataBusinessSOAP* SOAP,
                         int LastPackage = TDataBusinessADOActualizaSOL::UltimoPaqueteKX);

    // Direct mode: OpenDirect, the program's own open of its file onto Connection. SOAP mode:
    // Initialize, which has shown its own message when it fails. False without a mode.
    bool Open(const std::function<bool()>& OpenDirect) const;
    // Under the hourglass. False with MsgError (empty in SOAP mode) when the update failed;
    // errors of the engine's own connection and of the service call are raised.
    bool UpdateSchema(QString& MsgError) const;
    // Open, then UpdateSchema; MsgError as there.
    TResult Run(const std::function<bool()>& OpenDirect, QString& MsgError) const;

private:
    TRequestsAccessMode Mode_;
    ado::Connection* Connection_;
    TDataBusinessSOAP* SOAP_;
    int LastPackage_;
};
