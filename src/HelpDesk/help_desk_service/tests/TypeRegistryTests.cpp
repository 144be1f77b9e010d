// The message set's type identifiers are fixed numbers, the same in the classes, the creation
// dispatcher and the element reader; an independent reference registers its cell.

#include "HelpDesk/help_desk_service/HelpDeskProxy.h"

#include "Soap/SoapCleanup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace cppHelpDeskServiceNS;

TEST(TypeRegistry, ClassesCreationAndReadingShareTheFixedIdentifiers) {
  HelpDeskProxy proxy;
  soap* c = proxy.soap;
  const struct {
    long actual;
    int fixed;
  } rows[] = {{xHelpDeskServiceNS2__message().soap_type(), 34},
              {xHelpDeskServiceNS2__item().soap_type(), 39},
              {xHelpDeskServiceNS2__envvalues().soap_type(), 53},
              {_xHelpDeskServiceNS2__GetMessage().soap_type(), 23},
              {_xHelpDeskServiceNS2__DeleteMessageResponse().soap_type(), 28},
              {xHelpDeskServiceNS2__CreateMessageRequest().soap_type(), 64},
              {xHelpDeskServiceNS2__GetConversationListResponseBODY().soap_type(), 55},
              {xsd__base64Binary().soap_type(), 10},
              {SOAP_TYPE_cppHelpDeskServiceNS_PointerToxHelpDeskServiceNS2__message, 91},
              {SOAP_TYPE_cppHelpDeskServiceNS_std__vectorTemplateOfPointerToxHelpDeskServiceNS2__message, 92},
              {SOAP_TYPE_cppHelpDeskServiceNS___xHelpDeskServiceNS1__DeleteMessage, 148},
              {SOAP_TYPE_cppHelpDeskServiceNS_std__string, 8},
              {SOAP_TYPE_cppHelpDeskServiceNS_xHelpDeskServiceNS2__status, 73}};
  for (const auto& row : rows) EXPECT_EQ(row.actual, row.fixed);

  auto* message = static_cast<xHelpDeskServiceNS2__message*>(cppHelpDeskServiceNS_instantiate(c, 34, nullptr, nullptr, nullptr));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->soap, c);
  EXPECT_EQ(cppHelpDeskServiceNS_instantiate(c, 91, nullptr, nullptr, nullptr), nullptr) << "a reference is not created";

  std::istringstream in(
      "<ns:message xmlns:ns=\"http://helpdesk.kelvo.example/schemas/soap/HelpDeskService\"><ns:id>m1</ns:id>"
      "</ns:message>");
  c->is = &in;
  ASSERT_EQ(soap_begin_recv(c), SOAP_OK);
  int type = 0;
  auto* read = static_cast<xHelpDeskServiceNS2__message*>(soap_getelement(c, nullptr, &type));
  EXPECT_EQ(type, 34);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->id, "m1");
  c->is = nullptr;
  ExtgSOAP::SoapCleanup(c);
}

// With SOAP encoding, an object met twice in the marking pass goes out as a reference to its id
// and then as an independent element: the reference's cell is registered, not the object.
TEST(TypeRegistry, AnIndependentReferenceRegistersItsCell) {
  HelpDeskProxy proxy;
  soap* c = proxy.soap;
  c->encodingStyle = "";
  auto* message = soap_new_xHelpDeskServiceNS2__message(c);
  message->id = "m1";
  xHelpDeskServiceNS2__message* reference = message;
  std::ostringstream out;
  c->os = &out;
  soap_begin(c);
  soap_serialize_PointerToxHelpDeskServiceNS2__message(c, &reference);
  soap_serialize_PointerToxHelpDeskServiceNS2__message(c, &reference);
  ASSERT_EQ(soap_begin_send(c), SOAP_OK);
  EXPECT_EQ(soap_put_PointerToxHelpDeskServiceNS2__message(c, &reference, nullptr, nullptr), SOAP_OK);
  soap_end_send(c);
  c->os = nullptr;
  const std::string xml = out.str();
  const std::size_t href = xml.find("href=\"#_1\"/>");
  EXPECT_NE(href, std::string::npos) << xml;
  EXPECT_GT(xml.find("<id id=\"_1\" xsi:type=\"xHelpDeskServiceNS2:message\">"), href) << xml;
  ExtgSOAP::SoapCleanup(c);
}

}  // namespace
