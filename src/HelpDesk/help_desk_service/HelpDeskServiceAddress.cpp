#include "HelpDeskServiceAddress.h"

namespace ExtgSOAP {

std::string DefaultHelpDeskServiceAddress() { return "http://" YQ_HELPDESK_SERVICE_HOST_TEXT "/cgi-bin/wqgnss/cgi"; }

}  // namespace ExtgSOAP
