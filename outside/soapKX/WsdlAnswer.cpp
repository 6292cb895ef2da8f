#include "WsdlAnswer.h"

#include "Exchange.h"
#include "ServicePaths.h"
#include "SoapWsdl.h"
#include "soapH.h"

#include <QRegularExpression>

namespace soapkx {

namespace {

// The address for the WSDL: of the request's Host header, when it looks like a host;
// else the address the client reached.
QString requestBase(const Exchange& x)
{
    if (x.host.isEmpty())
        return x.localBase;
    const QString base = QStringLiteral("http://") + QString::fromUtf8(x.host);
    static const QRegularExpression hostLike(QStringLiteral("^https?://[A-Za-z0-9.\\-]+(:[0-9]{1,5})?$|"
                                                            "^https?://\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    return hostLike.match(base).hasMatch() ? base : x.localBase;
}

}  // namespace

int httpGet(struct soap* s)
{
    const QString path = requestPath(s);
    RequestLog* log = requestLog(s);
    if (log)
        log->get = true;
    if (!samePath(path, WsdlPath)) {
        if (log)
            log->result = QStringLiteral("404");
        return 404;
    }
    if (log)
        log->operation = QStringLiteral("WSDL");
    const QByteArray wsdl = kxsoap::IsoapdmKX9Wsdl(requestBase(*exchange(s)) + QLatin1String(InterfacePath));
    s->http_content = "text/xml; charset=utf-8";
    if (soap_response(s, SOAP_FILE) || soap_send_raw(s, wsdl.constData(), size_t(wsdl.size())) || soap_end_send(s))
        return s->error;
    if (log)
        log->result = QStringLiteral("200");
    return SOAP_OK;
}

}  // namespace soapkx
