// The one namespace table of every binary that speaks the SOAP contract.
#include "IsoapdmKX9.nsmap"
