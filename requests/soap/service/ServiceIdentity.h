// The identity text of the module's SOAP service: the service answers it from
// ServiceGUID and Requsers' connection dialog writes it to Requests.cfg, so both
// take it from here. A GUID without braces, upper-case hexadecimal.
#pragma once

namespace kxservice {

inline constexpr const char* DefaultServiceGUID = "7C3E9A41-5B2D-4F86-A0D7-E19B6C42F853";

// soapKX answers this variable's value instead, when it is set and not empty
// (its --service-guid option comes before both).
inline constexpr const char* ServiceGUIDEnvironmentVariable = "KX_SERVICE_GUID";

}  // namespace kxservice
