#include "SoapWsdl.h"

#include <QFile>

static void initWsdlResource() { Q_INIT_RESOURCE(soapwsdl); }

namespace kxsoap {

QByteArray IsoapdmKX9Wsdl(const QString& soapAddress)
{
    initWsdlResource();
    QFile file(QStringLiteral(":/kxsoap/IsoapdmKX9.wsdl.in"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    text.replace("@SOAP_ADDRESS@", soapAddress.toHtmlEscaped().toUtf8());
    return text;
}

}  // namespace kxsoap
