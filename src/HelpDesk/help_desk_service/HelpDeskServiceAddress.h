#pragma once
// The help-desk service's address as configured for this build (http, the service's path).

#include <string>

namespace ExtgSOAP {

std::string DefaultHelpDeskServiceAddress();

}  // namespace ExtgSOAP
