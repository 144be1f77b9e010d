#include "SoapEndpoint.h"

#include "stdsoap2.h"

namespace ExtgSOAP {

void ApplyTimeouts(soap* context, const Timeouts& timeouts) {
  context->connect_timeout = timeouts.connectSeconds;
  context->send_timeout = timeouts.sendSeconds;
  context->recv_timeout = timeouts.receiveSeconds;
}

bool PrepareEndpoint(soap* context, const std::string& endpoint, const char* caBundle) {
  if (endpoint.compare(0, 7, "http://") == 0) return true;
  if (endpoint.compare(0, 8, "https://") != 0) {
    context->error = SOAP_SSL_ERROR;
    return false;
  }
  // SOAP_SSL_DEFAULT verifies the certificate chain and the host name.
  return soap_ssl_client_context(context, SOAP_SSL_DEFAULT, nullptr, nullptr, caBundle, nullptr, nullptr) == SOAP_OK;
}

}  // namespace ExtgSOAP
