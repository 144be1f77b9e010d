#pragma once
// Context helpers shared by the program's web-service clients.

#include <string>

struct soap;

namespace ExtgSOAP {

// Frees everything the context allocated for the last call (objects first, then temporary data);
// the context stays usable.
void SoapCleanup(soap* context);

// Writes the context's fault (code, string and detail) as text.
std::string FaultText(soap* context);

}  // namespace ExtgSOAP
