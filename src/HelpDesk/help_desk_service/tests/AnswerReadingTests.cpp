// How the proxy reads what the service answers, element by element, in the program's (lax) mode
// and in strict mode: unknown and misplaced elements, missing attributes, nil and empty elements.
// The answers are read from memory through the generated receive step of GetMessage.

#include "HelpDesk/help_desk_service/HelpDeskProxy.h"

#include "Soap/SoapCleanup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace cppHelpDeskServiceNS;

std::string AnswerEnvelope(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:ns=\"http://helpdesk.kelvo.example/schemas/soap/HelpDeskService\"><SOAP-ENV:Body>" +
         body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

const std::string kMessage =
    "<ns:message><ns:id>m1</ns:id><ns:createts/><ns:type/><ns:text>t</ns:text><ns:receivername/>"
    "<ns:statesnapshot xsi:nil=\"true\"/><ns:owner xsi:nil=\"true\"/></ns:message>";
const std::string kBodyStart =
    "<ns:GetMessageResponse><ns:GetMessageResponseBODY AuthStatus=\"successful\" ActionResult=\"ok\" "
    "conversationid=\"c1\">";
const std::string kBodyEnd = "</ns:GetMessageResponseBODY></ns:GetMessageResponse>";

// Reads answers from memory through the receive half of an operation, which only a derived class
// reaches.
class AnswerReader : public HelpDeskProxy {
 public:
  using HelpDeskServiceProxy::recv_GetConversation;
  using HelpDeskServiceProxy::recv_GetMessage;
};

struct AnswerRead {
  int result;
  bool body;
  std::string messageId;
};

AnswerRead ReadAnswer(const std::string& xml, bool strict) {
  AnswerReader proxy;
  if (strict) soap_set_mode(proxy.soap, SOAP_XML_STRICT);
  std::istringstream in(xml);
  proxy.soap->is = &in;
  _xHelpDeskServiceNS2__GetMessageResponse response;
  AnswerRead read{proxy.recv_GetMessage(&response), response.GetMessageResponseBODY != nullptr, ""};
  if (read.body && response.GetMessageResponseBODY->message)
    read.messageId = response.GetMessageResponseBODY->message->id;
  proxy.soap->is = nullptr;
  ExtgSOAP::SoapCleanup(proxy.soap);
  return read;
}

TEST(AnswerReading, UnknownAndMisplacedElements) {
  struct Case {
    const char* name;
    std::string answer;
    int lax;
    int strict;
    const char* laxId;  // the message read in lax mode
  };
  const Case cases[] = {
      {"as the service writes it", AnswerEnvelope(kBodyStart + kMessage + kBodyEnd), SOAP_OK, SOAP_OK, "m1"},
      {"SOAP 1.2 envelope, another prefix for the same namespace",
       "<E:Envelope xmlns:E=\"http://www.w3.org/2003/05/soap-envelope\" "
       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
       "xmlns:ns=\"http://helpdesk.kelvo.example/schemas/soap/HelpDeskService\"><E:Body>" +
           kBodyStart + kMessage + kBodyEnd + "</E:Body></E:Envelope>",
       SOAP_OK, SOAP_OK, "m1"},
      {"unknown child with content", AnswerEnvelope(kBodyStart + "<ns:extra><ns:a>1</ns:a></ns:extra>" + kMessage + kBodyEnd),
       SOAP_OK, SOAP_TAG_MISMATCH, "m1"},
      {"second id of a message",
       AnswerEnvelope(kBodyStart +
                "<ns:message><ns:text>t</ns:text><ns:id>a</ns:id><ns:id>b</ns:id><ns:createts/><ns:type/>"
                "<ns:receivername/><ns:statesnapshot xsi:nil=\"true\"/><ns:owner xsi:nil=\"true\"/></ns:message>" +
                kBodyEnd),
       SOAP_OK, SOAP_TAG_MISMATCH, "a"},
      {"envelope element inside the body", AnswerEnvelope(kBodyStart + "<SOAP-ENV:extra/>" + kMessage + kBodyEnd),
       SOAP_TAG_MISMATCH, SOAP_TAG_MISMATCH, ""},
      // A skipped element's children pass through the same decision, level by level.
      {"envelope element inside an unknown child",
       AnswerEnvelope(kBodyStart + "<ns:extra><ns:a><SOAP-ENV:x/></ns:a></ns:extra>" + kMessage + kBodyEnd),
       SOAP_TAG_MISMATCH, SOAP_TAG_MISMATCH, ""},
      {"must-understand element inside an unknown child",
       AnswerEnvelope(kBodyStart + "<ns:extra><ns:a SOAP-ENV:mustUnderstand=\"true\"/></ns:extra>" + kMessage +
                      kBodyEnd),
       SOAP_MUSTUNDERSTAND, SOAP_TAG_MISMATCH, ""},
      {"unknown children nested with text",
       AnswerEnvelope(kBodyStart + "<ns:extra> <ns:a>1<ns:b/>2</ns:a><ns:c/> </ns:extra>" + kMessage + kBodyEnd),
       SOAP_OK, SOAP_TAG_MISMATCH, "m1"},
      {"must-understand child",
       AnswerEnvelope(kBodyStart + "<ns:extra SOAP-ENV:mustUnderstand=\"1\"/>" + kMessage + kBodyEnd),
       SOAP_MUSTUNDERSTAND, SOAP_MUSTUNDERSTAND, ""},
      // The response read stops at the element no type names; no fault stands there either, so the
      // call fails with what the reading met.
      {"unknown element after the response element", AnswerEnvelope(kBodyStart + kMessage + kBodyEnd + "<ns:other/>"),
       SOAP_TAG_MISMATCH, SOAP_TAG_MISMATCH, ""},
      {"another operation's element in its place", AnswerEnvelope("<ns:GetMessage/>"), SOAP_TAG_MISMATCH,
       SOAP_TAG_MISMATCH, ""},
      // An attribute is read as written: blanks around a word of the table make another word.
      {"blanks around AuthStatus",
       AnswerEnvelope("<ns:GetMessageResponse><ns:GetMessageResponseBODY AuthStatus=\" access_is_denied \" "
                      "ActionResult=\"ok\" conversationid=\"c1\">" + kMessage + kBodyEnd),
       SOAP_TYPE, SOAP_TYPE, ""},
      {"missing AuthStatus",
       AnswerEnvelope("<ns:GetMessageResponse><ns:GetMessageResponseBODY ActionResult=\"ok\" conversationid=\"c1\">" +
                kMessage + kBodyEnd),
       SOAP_OK, SOAP_REQUIRED, "m1"},
      {"missing receivername",
       AnswerEnvelope(kBodyStart +
                "<ns:message><ns:id>m2</ns:id><ns:createts/><ns:type/><ns:text>t</ns:text>"
                "<ns:statesnapshot xsi:nil=\"true\"/><ns:owner xsi:nil=\"true\"/></ns:message>" +
                kBodyEnd),
       SOAP_OK, SOAP_OCCURS, "m2"},
      {"empty response element", AnswerEnvelope("<ns:GetMessageResponse/>"), SOAP_OK, SOAP_OCCURS, ""},
      {"nil response element", AnswerEnvelope("<ns:GetMessageResponse xsi:nil=\"true\"/>"), SOAP_OK, SOAP_NULL, ""},
      // A reference stands for no members in strict mode, as an empty element does.
      {"response element as a reference",
       AnswerEnvelope("<ns:GetMessageResponse href=\"#r1\"/><ns:GetMessageResponse id=\"r1\">" +
                      kBodyStart.substr(std::string("<ns:GetMessageResponse>").size()) + kMessage + kBodyEnd),
       SOAP_OK, SOAP_OCCURS, "m1"},
      {"xsi:type plays no part",
       AnswerEnvelope("<ns:GetMessageResponse xsi:type=\"ns:other\"><ns:GetMessageResponseBODY xsi:type=\"ns:other\" "
                "AuthStatus=\"successful\" ActionResult=\"ok\" conversationid=\"c1\">" +
                kMessage + kBodyEnd),
       SOAP_OK, SOAP_OK, "m1"},
  };
  for (const Case& c : cases) {
    const AnswerRead lax = ReadAnswer(c.answer, false);
    EXPECT_EQ(lax.result, c.lax) << c.name;
    if (c.lax == SOAP_OK) {
      EXPECT_EQ(lax.messageId, c.laxId) << c.name;
    }
    EXPECT_EQ(ReadAnswer(c.answer, true).result, c.strict) << c.name << " (strict)";
  }
}

// An ignore hook decides only on what would be skipped: a must-understand child and, in strict
// mode, any unknown child are refused before it is asked.
TEST(AnswerReading, AnIgnoreHookExemptsNothingFromRefusal) {
  struct Case {
    const char* name;
    std::string answer;
    bool strict;
    int result;
    int hookCalls;
  };
  const Case cases[] = {
      {"must-understand child", AnswerEnvelope(kBodyStart + "<ns:extra SOAP-ENV:mustUnderstand=\"1\"/>" + kMessage + kBodyEnd),
       false, SOAP_MUSTUNDERSTAND, 0},
      {"unknown child in strict mode", AnswerEnvelope(kBodyStart + "<ns:extra/>" + kMessage + kBodyEnd), true,
       SOAP_TAG_MISMATCH, 0},
      {"unknown child in lax mode", AnswerEnvelope(kBodyStart + "<ns:extra/>" + kMessage + kBodyEnd), false, SOAP_OK, 1},
  };
  static int calls = 0;
  for (const Case& c : cases) {
    calls = 0;
    AnswerReader proxy;
    if (c.strict) soap_set_mode(proxy.soap, SOAP_XML_STRICT);
    proxy.soap->fignore = [](soap*, const char*) {
      ++calls;
      return SOAP_OK;
    };
    std::istringstream in(c.answer);
    proxy.soap->is = &in;
    _xHelpDeskServiceNS2__GetMessageResponse response;
    EXPECT_EQ(proxy.recv_GetMessage(&response), c.result) << c.name;
    EXPECT_EQ(calls, c.hookCalls) << c.name;
    proxy.soap->is = nullptr;
    ExtgSOAP::SoapCleanup(proxy.soap);
  }
}

// A read that fails inside an object keeps what it read so far where it was read: the body and
// its message, up to the member that failed.
TEST(AnswerReading, AFailedReadKeepsThePartlyReadObjects) {
  const std::string withoutReceiverName =
      "<ns:message><ns:id>m1</ns:id><ns:createts/><ns:type/><ns:text>t</ns:text>"
      "<ns:statesnapshot xsi:nil=\"true\"/><ns:owner xsi:nil=\"true\"/></ns:message>";
  const AnswerRead read = ReadAnswer(AnswerEnvelope(kBodyStart + withoutReceiverName + kBodyEnd), true);
  EXPECT_EQ(read.result, SOAP_OCCURS);
  EXPECT_TRUE(read.body);
  EXPECT_EQ(read.messageId, "m1");
}

// An empty Body holds neither the answer nor a fault. The runtime's fault reader finds nothing
// there and answers SOAP_OK; the call fails with the reading error, SOAP_NO_TAG, and no fault.
TEST(AnswerReading, AnEmptyBodyFailsWithItsReadingErrorThoughTheFaultReaderFindsNothing) {
  const std::string empty = AnswerEnvelope("");
  {
    AnswerReader proxy;
    std::istringstream in(empty);
    proxy.soap->is = &in;
    soap* s = proxy.soap;
    ASSERT_EQ(soap_begin_recv(s) || soap_envelope_begin_in(s) || soap_recv_header(s) || soap_body_begin_in(s), 0);
    _xHelpDeskServiceNS2__GetMessageResponse response;
    response.soap_get(s, "xHelpDeskServiceNS2:GetMessageResponse", nullptr);
    EXPECT_EQ(s->error, SOAP_NO_TAG);
    EXPECT_EQ(soap_recv_fault(s, 0), SOAP_OK);
    EXPECT_EQ(proxy.soap_fault(), nullptr);
    proxy.soap->is = nullptr;
    ExtgSOAP::SoapCleanup(s);
  }
  const AnswerRead read = ReadAnswer(empty, false);
  EXPECT_EQ(read.result, SOAP_NO_TAG);
  EXPECT_FALSE(read.body);
}

// A list has no upper bound: one longer than the runtime's own bound on repeated elements
// (100 001 entries) is read whole.
TEST(AnswerReading, AListLongerThanTheRuntimesBoundIsReadWhole) {
  const int count = 100002;
  std::string messages;
  for (int i = 0; i < count; ++i) messages += "<ns:message/>";
  const std::string xml = AnswerEnvelope(
      "<ns:GetConversationResponse><ns:GetConversationResponseBODY AuthStatus=\"successful\" ActionResult=\"ok\">"
      "<ns:conversation><ns:messages>" + messages +
      "</ns:messages></ns:conversation></ns:GetConversationResponseBODY></ns:GetConversationResponse>");
  AnswerReader proxy;
  std::istringstream in(xml);
  proxy.soap->is = &in;
  _xHelpDeskServiceNS2__GetConversationResponse response;
  ASSERT_EQ(proxy.recv_GetConversation(&response), SOAP_OK) << ExtgSOAP::FaultText(proxy.soap);
  ASSERT_NE(response.GetConversationResponseBODY, nullptr);
  ASSERT_NE(response.GetConversationResponseBODY->conversation, nullptr);
  ASSERT_NE(response.GetConversationResponseBODY->conversation->messages, nullptr);
  EXPECT_EQ(response.GetConversationResponseBODY->conversation->messages->message.size(), std::size_t(count));
  proxy.soap->is = nullptr;
  ExtgSOAP::SoapCleanup(proxy.soap);
}

// An enumeration without content keeps its value, as an absent one does, and a number is taken as
// it is (bounded by the table in strict mode only); a word outside the table fails the read.
TEST(AnswerReading, EnumerationsWithoutContentKeepTheirValueAndNumbersAreTaken) {
  const auto withStatus = [](const std::string& status) {
    return AnswerEnvelope(kBodyStart +
                          "<ns:message><ns:id>m1</ns:id><ns:createts/><ns:type/><ns:text>t</ns:text><ns:receivername/>"
                          "<ns:statesnapshot><ns:settings><ns:items><ns:item><ns:name>n</ns:name><ns:value>v</ns:value>" +
                          status + "</ns:item></ns:items></ns:settings></ns:statesnapshot><ns:owner xsi:nil=\"true\"/>"
                          "</ns:message>" + kBodyEnd);
  };
  struct Case {
    const char* name;
    std::string answer;
    int lax;
    int status;  // the item's status read in lax mode
  };
  const Case cases[] = {
      {"a word of the table", withStatus("<ns:status>bad</ns:status>"), SOAP_OK, 2},
      {"an element without content", withStatus("<ns:status/>"), SOAP_OK, 0},
      {"a number outside the table", withStatus("<ns:status>9</ns:status>"), SOAP_OK, 9},
      {"start and end tag with nothing between", withStatus("<ns:status></ns:status>"), SOAP_OK, 0},
      {"blanks inside the element", withStatus("<ns:status> </ns:status>"), SOAP_TYPE, 0},
      {"a word outside the table", withStatus("<ns:status>Bad</ns:status>"), SOAP_TYPE, 0},
  };
  for (const Case& c : cases) {
    AnswerReader proxy;
    std::istringstream in(c.answer);
    proxy.soap->is = &in;
    _xHelpDeskServiceNS2__GetMessageResponse response;
    EXPECT_EQ(proxy.recv_GetMessage(&response), c.lax) << c.name;
    if (c.lax == SOAP_OK) {
      const auto* body = response.GetMessageResponseBODY;
      ASSERT_TRUE(body && body->message && body->message->statesnapshot && body->message->statesnapshot->settings &&
                  body->message->statesnapshot->settings->items)
          << c.name;
      ASSERT_EQ(body->message->statesnapshot->settings->items->item.size(), 1u) << c.name;
      EXPECT_EQ(static_cast<int>(body->message->statesnapshot->settings->items->item[0]->status), c.status) << c.name;
    }
    proxy.soap->is = nullptr;
    ExtgSOAP::SoapCleanup(proxy.soap);
  }
  // The verdict on the device: a number the table does not name is kept and is no success; strict
  // mode refuses it.
  const std::string denied = AnswerEnvelope(
      "<ns:GetMessageResponse><ns:GetMessageResponseBODY AuthStatus=\"7\" ActionResult=\"ok\" conversationid=\"c1\">" +
      kMessage + kBodyEnd);
  for (const bool strict : {false, true}) {
    AnswerReader proxy;
    if (strict) soap_set_mode(proxy.soap, SOAP_XML_STRICT);
    std::istringstream in(denied);
    proxy.soap->is = &in;
    _xHelpDeskServiceNS2__GetMessageResponse response;
    const int result = proxy.recv_GetMessage(&response);
    if (strict) {
      EXPECT_EQ(result, SOAP_TYPE);
    } else {
      ASSERT_EQ(result, SOAP_OK);
      ASSERT_TRUE(response.GetMessageResponseBODY);
      EXPECT_EQ(static_cast<int>(response.GetMessageResponseBODY->AuthStatus), 7);
    }
    proxy.soap->is = nullptr;
    ExtgSOAP::SoapCleanup(proxy.soap);
  }
}

}  // namespace
