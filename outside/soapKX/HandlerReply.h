// How a handler names its operation and answers, as the request's log line records it.
#pragma once

#include <QString>

struct soap;

namespace soapkx {

// The request's bytes go (the message is read) and the log line names the operation.
void named(struct soap* s, const QString& operation);
// A SOAP fault: of the sender (the client's request), else of the receiver.
int fault(struct soap* s, bool sender, const QString& message);
// SOAP_OK, the log line saying `result`.
int answered(struct soap* s, const QString& result);

}  // namespace soapkx
