#include "HelpDeskProxy.h"

namespace cppHelpDeskServiceNS {

HelpDeskProxy::HelpDeskProxy(const ExtgSOAP::Timeouts& timeouts) { ExtgSOAP::ApplyTimeouts(soap, timeouts); }

bool HelpDeskProxy::SetEndpoint(const std::string& endpoint, const char* caBundle) {
  if (!ExtgSOAP::PrepareEndpoint(soap, endpoint, caBundle)) return false;
  endpoint_ = endpoint;
  soap_endpoint = endpoint_.c_str();
  return true;
}

int HelpDeskProxy::send_CreateMessage(const char* endpoint, const char* action,
                                      _xHelpDeskServiceNS2__CreateMessage* request) {
  bool attachments = false;
  if (request && request->CreateMessageRequest)
    for (xHelpDeskServiceNS2__FileAttachment* file : request->CreateMessageRequest->FileAttachments)
      if (file != nullptr && file->data.__ptr != nullptr && (file->data.id != nullptr || file->data.type != nullptr))
        attachments = true;
  if (attachments) soap_set_omode(soap, SOAP_ENC_DIME);
  return HelpDeskServiceProxy::send_CreateMessage(endpoint, action, request);
}

}  // namespace cppHelpDeskServiceNS
