#include "SoapCleanup.h"

#include "stdsoap2.h"

namespace ExtgSOAP {

void SoapCleanup(soap* context) {
  if (context == nullptr) return;
  soap_destroy(context);
  soap_end(context);
}

std::string FaultText(soap* context) {
  if (context == nullptr || context->error == SOAP_OK) return {};
  const char** code = soap_faultcode(context);
  const char* text = soap_fault_string(context);
  const char* detail = soap_fault_detail(context);
  std::string out = "SOAP fault " + std::to_string(context->error);
  if (code && *code) out += std::string(": ") + *code;
  if (text) out += std::string(" \"") + text + "\"";
  if (detail) out += std::string(" detail: ") + detail;
  return out;
}

}  // namespace ExtgSOAP
