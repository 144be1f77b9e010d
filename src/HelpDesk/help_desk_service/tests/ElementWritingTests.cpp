// How the operation elements are written into a SOAP body: a missing body still stands as a nil
// child (never left out), a response names no RPC result under SOAP 1.1, and a put without a tag
// writes the element under its own name.

#include "HelpDesk/help_desk_service/HelpDeskProxy.h"

#include "Soap/SoapCleanup.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace {

using namespace cppHelpDeskServiceNS;

// What one put of an element writes, in the proxy's context and mode.
std::string Written(const std::function<int(soap*)>& put) {
  HelpDeskProxy proxy;
  std::ostringstream out;
  proxy.soap->os = &out;
  int result = soap_begin_send(proxy.soap);
  if (result == SOAP_OK) result = put(proxy.soap);
  if (result == SOAP_OK) result = soap_end_send(proxy.soap);
  proxy.soap->os = nullptr;
  EXPECT_EQ(result, SOAP_OK);
  ExtgSOAP::SoapCleanup(proxy.soap);
  return out.str();
}

TEST(ElementWriting, NilChildrenOwnNamesAndNoRpcResult) {
  const std::string nilRequest = Written([](soap* c) {
    _xHelpDeskServiceNS2__GetMessage* request = soap_new__xHelpDeskServiceNS2__GetMessage(c);
    request->soap_serialize(c);
    return request->soap_put(c, nullptr, nullptr);
  });
  EXPECT_NE(nilRequest.find("<xHelpDeskServiceNS2:GetMessage"), std::string::npos) << nilRequest;
  EXPECT_NE(nilRequest.find("<xHelpDeskServiceNS2:GetMessageRequest xsi:nil=\"true\"/>"), std::string::npos)
      << nilRequest;
  EXPECT_EQ(nilRequest.find("xsi:type"), std::string::npos) << nilRequest;

  const std::string nilResponse = Written([](soap* c) {
    _xHelpDeskServiceNS2__DeleteMessageResponse* response = soap_new__xHelpDeskServiceNS2__DeleteMessageResponse(c);
    response->soap_serialize(c);
    return response->soap_put(c, nullptr, nullptr);
  });
  EXPECT_NE(nilResponse.find("<xHelpDeskServiceNS2:DeleteMessageResponseBODY xsi:nil=\"true\"/>"), std::string::npos)
      << nilResponse;

  const std::string response = Written([](soap* c) {
    _xHelpDeskServiceNS2__CreateMessageResponse* element = soap_new__xHelpDeskServiceNS2__CreateMessageResponse(c);
    element->CreateMessageResponseBODY = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(c);
    element->CreateMessageResponseBODY->messageid = "m42";
    element->soap_serialize(c);
    return element->soap_put(c, "xHelpDeskServiceNS2:CreateMessageResponse", nullptr);
  });
  EXPECT_NE(response.find("<xHelpDeskServiceNS2:CreateMessageResponseBODY"), std::string::npos) << response;
  EXPECT_NE(response.find("m42"), std::string::npos) << response;
  EXPECT_EQ(response.find("result"), std::string::npos) << response;
  EXPECT_EQ(response.find("xsi:nil"), std::string::npos) << response;
}

}  // namespace
