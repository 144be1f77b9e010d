#pragma once
// The help-desk service proxy as the program uses it: the generated proxy with time-outs on every
// connection, an endpoint it owns (http or https with certificate verification), and attachments
// that always travel as DIME records.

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

  // Attachments with data but neither identifier nor type would be written inline as base64 of
  // whatever __ptr points to (a streaming handle, not the data): every attachment gets the type
  // "*/*" when it has none, and the message goes out as DIME.
  int send_CreateMessage(const char* endpoint, const char* action, _xHelpDeskServiceNS2__CreateMessage* request) override;

 private:
  std::string endpoint_;
};

}  // namespace cppHelpDeskServiceNS
