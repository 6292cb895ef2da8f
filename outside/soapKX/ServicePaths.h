// The paths the service answers on, compared as the clients spell them.
#pragma once

#include <QString>

struct soap;

namespace soapkx {

inline constexpr char WsdlPath[] = "/soapKX.exe/wsdl/IsoapdmKX9";
inline constexpr char InterfacePath[] = "/soapKX.exe/soap/IsoapdmKX9";
inline constexpr char ProvidersPath[] = "/soapKX.exe/soap";

// The path of the request the engine reads, without its query.
QString requestPath(const struct soap* s);
bool samePath(const QString& path, const char* expected);

}  // namespace soapkx
