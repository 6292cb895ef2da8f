// The curated WSDL of IsoapdmKX9 (IsoapdmKX9.wsdl.in): service "IsoapdmKX9service",
// port "IsoapdmKX9Port", SOAP-with-Attachments bindings for the photo and the logo.
#pragma once

#include <QByteArray>
#include <QString>

namespace kxsoap {

// The WSDL document with the port's soap:address set to soapAddress (XML-escaped).
QByteArray IsoapdmKX9Wsdl(const QString& soapAddress);

}  // namespace kxsoap
