#include "HandlerReply.h"

#include "Exchange.h"
#include "soapH.h"

namespace soapkx {

void named(struct soap* s, const QString& operation)
{
    releaseRequest(s);
    if (RequestLog* log = requestLog(s))
        log->operation = operation;
}

int fault(struct soap* s, bool sender, const QString& message)
{
    if (RequestLog* log = requestLog(s))
        log->result = QStringLiteral("fault: ") + message;
    const char* text = soap_strdup(s, message.toUtf8().constData());
    return sender ? soap_sender_fault(s, text, nullptr) : soap_receiver_fault(s, text, nullptr);
}

int answered(struct soap* s, const QString& result)
{
    if (RequestLog* log = requestLog(s))
        log->result = result;
    return SOAP_OK;
}

}  // namespace soapkx
