// The identity text of the module's SOAP service: the service answers it from
// ServiceGUID and Requsers' connection dialog writes it to Requests.cfg, so both
// take it from here. A GUID without braces, upper-case hexadecimal.
#pragma once

#include <QString>

namespace kxservice {

inline constexpr const char* DefaultServiceGUID = "7C3E9A41-5B2D-4F86-A0D7-E19B6C42F853";

// soapKX answers this variable's value instead, when it is set and not empty
// (its --service-guid option comes before both).
inline constexpr const char* ServiceGUIDEnvironmentVariable = "KX_SERVICE_GUID";

// The identity text in force: the variable's value when set and not empty, else the default.
inline QString ServiceGUIDText()
{
    const QString custom = qEnvironmentVariable(ServiceGUIDEnvironmentVariable);
    return custom.isEmpty() ? QString::fromLatin1(DefaultServiceGUID) : custom;
}

}  // namespace kxservice
