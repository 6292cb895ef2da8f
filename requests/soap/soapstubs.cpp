// The serializers and the one namespace table in one object, so that every binary
// that links the serializers also gets the table the gSOAP runtime refers to.
#include "soapC.cpp"
#include "IsoapdmKX9.nsmap"
