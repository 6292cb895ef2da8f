// The service's log: one line per request on standard error, from any thread.
#pragma once

#include <QString>

namespace soapkx {

void logRequest(const QString& peer, const QString& request, const QString& operation, const QString& result);

}  // namespace soapkx
