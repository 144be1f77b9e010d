#pragma once
// The help-desk service proxy as the program uses it: the generated proxy with time-outs on every
// connection and an endpoint it owns (http or https with certificate verification).

#include "cppHelpDeskServiceNSHelpDeskServiceProxy.h"

#include "Soap/SoapEndpoint.h"

#include <string>

namespace cppHelpDeskServiceNS {

class HelpDeskProxy : public HelpDeskServiceProxy {
 public:
  explicit HelpDeskProxy(const ExtgSOAP::Timeouts& timeouts = ExtgSOAP::Timeouts());

  // False (and the endpoint unchanged) for a URL that is neither http nor https, or when https
  // cannot be set up.
  // https servers are verified against caBundle.
  bool SetEndpoint(const std::string& endpoint, const char* caBundle = ExtgSOAP::kSystemCaBundle);
  const std::string& GetEndpoint() const { return endpoint_; }

  // In literal style the runtime marks nothing unless the output mode asks for DIME, so data
  // that is to travel as an attachment (it has an identifier or a type) would go inline: such a
  // message goes out as DIME. Data with neither goes inline as base64 text.
  int send_CreateMessage(const char* endpoint, const char* action, _xHelpDeskServiceNS2__CreateMessage* request) override;

 private:
  std::string endpoint_;
};

}  // namespace cppHelpDeskServiceNS
