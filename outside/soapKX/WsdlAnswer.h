// The answer to a GET: the interface's WSDL, naming the address the client reached.
#pragma once

struct soap;

namespace soapkx {

// The engine's GET handler (its fget).
int httpGet(struct soap* s);

}  // namespace soapkx
