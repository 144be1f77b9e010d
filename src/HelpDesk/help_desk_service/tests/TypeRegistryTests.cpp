// The message set's type identifiers are fixed numbers, the same in the classes, the creation
// dispatcher and the element reader; an independent reference registers its cell.

#include "HelpDesk/help_desk_service/HelpDeskProxy.h"

#include "Soap/SoapCleanup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace cppHelpDeskServiceNS;

// Three places are held to one set of numbers: the soap_type() of the classes, the creation
// function and the element reader. Because the expected values are written out as literals,
// renumbering a type fails here even when the three still agree with each other.
TEST(TypeRegistry, ClassesCreationAndReadingShareTheFixedIdentifiers) {
  HelpDeskProxy proxy;
  soap* c = proxy.soap;
  const struct {
    // The type is long so that a row can be brace-initialised from an int or a long identifier
    // without a narrowing error. The static_asserts after this test fix the type of soap_type()
    // itself.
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

  // The creation function returns an untyped pointer, so the cast is right only as long as 34 is
  // the number of the message class. The context check after it shows that the new object is tied
  // to the context it was created with.
  auto* message = static_cast<xHelpDeskServiceNS2__message*>(cppHelpDeskServiceNS_instantiate(c, 34, nullptr, nullptr, nullptr));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->soap, c);
  EXPECT_EQ(cppHelpDeskServiceNS_instantiate(c, 91, nullptr, nullptr, nullptr), nullptr) << "a reference is not created";

  // The element carries no xsi:type, so the reader has to pick the class from the element name.
  // The prefix ns is bound in the element itself: names are matched by namespace address and not
  // by the prefix the classes use.
  std::istringstream in(
      "<ns:message xmlns:ns=\"http://helpdesk.kelvo.example/schemas/soap/HelpDeskService\"><ns:id>m1</ns:id>"
      "</ns:message>");
  c->is = &in;
  ASSERT_EQ(soap_begin_recv(c), SOAP_OK);
  int type = 0;
  // The reader is told no type beforehand and reports the one it chose through the last argument.
  // The null check that follows stops the test before the object's id is read.
  auto* read = static_cast<xHelpDeskServiceNS2__message*>(soap_getelement(c, nullptr, &type));
  EXPECT_EQ(type, 34);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->id, "m1");
  // The stream is a local declared after the proxy, so it is destroyed first. Clearing the pointer
  // keeps the context from holding a stream that no longer exists while it is cleaned up.
  c->is = nullptr;
  ExtgSOAP::SoapCleanup(c);
}

// decltype does not evaluate its operand, so no object is made here. A change of the return type
// stops the build instead of failing a test run.
static_assert(std::is_same_v<decltype(xHelpDeskServiceNS2__message().soap_type()), int>, "a type identifier is an int");
static_assert(std::is_same_v<decltype(xsd__base64Binary().soap_type()), int>, "a type identifier is an int");

// Writing by type identifier writes nothing for a type without a writer of its own; the built-in
// character texts go out under the tag "byte" when none is given.
TEST(TypeRegistry, WritersByIdentifierAndDefaultTags) {
  HelpDeskProxy proxy;
  soap* c = proxy.soap;
  std::ostringstream out;
  c->os = &out;
  ASSERT_EQ(soap_begin_send(c), SOAP_OK);
  std::vector<xHelpDeskServiceNS2__message*> list;
  // Two cases return SOAP_OK without output: the list type, which is registered but has no writer
  // by number, and 9999 with a null object. Both tags start with "ns:", so one search for "<ns:"
  // covers the two calls. The success code alone therefore does not tell a caller that something
  // was written.
  EXPECT_EQ(soap_putelement(c, &list, "ns:list", 0,
                            SOAP_TYPE_cppHelpDeskServiceNS_std__vectorTemplateOfPointerToxHelpDeskServiceNS2__message),
            SOAP_OK);
  EXPECT_EQ(soap_putelement(c, nullptr, "ns:none", 0, 9999), SOAP_OK);
  soap_end_send(c);
  EXPECT_EQ(out.str().find("<ns:"), std::string::npos) << out.str();

  // Emptying the stream makes the searches below see just the two character texts. Sending was
  // ended above, so it has to be begun again before the next element.
  out.str("");
  char text[] = "t";
  // The writers take the address of a text pointer, not the text. An array of one pointer decays
  // to exactly that.
  char* texts[] = {text};
  ASSERT_EQ(soap_begin_send(c), SOAP_OK);
  EXPECT_EQ(soap_put_string(c, texts, nullptr, nullptr), SOAP_OK);
  EXPECT_EQ(soap_put__QName(c, texts, nullptr, nullptr), SOAP_OK);
  soap_end_send(c);
  c->os = nullptr;
  const std::string written = out.str();
  // The second search starts one character after the first match, otherwise it would find the same
  // tag again. Together they require two "<byte" elements, one from each writer.
  const std::size_t first = written.find("<byte");
  EXPECT_NE(first, std::string::npos) << written;
  EXPECT_NE(written.find("<byte", first + 1), std::string::npos) << written;
  EXPECT_EQ(written.find("<string"), std::string::npos) << written;
  ExtgSOAP::SoapCleanup(c);
}

// Base64 data read into an object the caller gives keeps the object's attachment identifier,
// type and options; one the context creates starts from the defaults.
TEST(TypeRegistry, Base64DataReadIntoAGivenObjectKeepsItsAttachmentFields) {
  HelpDeskProxy proxy;
  soap* c = proxy.soap;
  // The four base64 characters AAEC stand for three bytes, 0, 1 and 2, which gives the size of 3
  // expected from both reads.
  std::istringstream in("<d>AAEC</d>");
  c->is = &in;
  ASSERT_EQ(soap_begin_recv(c), SOAP_OK);
  char id[] = "cid:1", type[] = "*/*", options[] = "o";
  xsd__base64Binary given;
  given.id = id;
  given.type = type;
  given.options = options;
  // The returned pointer equals the address passed in, so the object is filled in place. The three
  // field checks after it compare addresses and not characters: the fields must still point to the
  // arrays above.
  ASSERT_EQ(soap_in_xsd__base64Binary(c, "d", &given, nullptr), &given);
  EXPECT_EQ(given.__size, 3);
  EXPECT_EQ(given.id, id);
  EXPECT_EQ(given.type, type);
  EXPECT_EQ(given.options, options);

  // The first stream has been read to its end, so the second read needs a fresh one and a new
  // soap_begin_recv.
  std::istringstream again("<d>AAEC</d>");
  c->is = &again;
  ASSERT_EQ(soap_begin_recv(c), SOAP_OK);
  // With a null target the context makes the object. Nothing was set on it beforehand, so its id
  // is null and its soap member is the reading context, unlike the object supplied by the caller
  // above.
  xsd__base64Binary* created = soap_in_xsd__base64Binary(c, "d", nullptr, nullptr);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->__size, 3);
  EXPECT_EQ(created->id, nullptr);
  EXPECT_EQ(created->soap, c);
  c->is = nullptr;
  ExtgSOAP::SoapCleanup(c);
}

// Each type's copy function assigns the source to the target: texts and lists are copied, the
// objects they refer to are shared.
TEST(TypeRegistry, CopyFunctionsAssignTheSource) {
  HelpDeskProxy proxy;
  soap* c = proxy.soap;
  auto* owner = soap_new_xHelpDeskServiceNS2__user(c);
  auto* source = soap_new_xHelpDeskServiceNS2__message(c);
  source->id = "m1";
  source->owner = owner;
  xHelpDeskServiceNS2__message target;
  // The target lives on the stack while the source belongs to the context. After the copy both
  // messages point to the same owner, so changing the owner through one of them is seen through
  // the other.
  soap_copy_xHelpDeskServiceNS2__message(c, 34, 34, &target, sizeof target, source, sizeof *source);
  EXPECT_EQ(target.id, "m1");
  EXPECT_EQ(target.owner, owner);

  std::vector<xHelpDeskServiceNS2__message*> list{source}, copied;
  // The sizes are given as 0 and the list still arrives with its one element, so the copy does not
  // depend on them. The element is the same pointer as in the source list.
  soap_copy_std__vectorTemplateOfPointerToxHelpDeskServiceNS2__message(c, 92, 92, &copied, 0, &list, 0);
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_EQ(copied[0], source);

  const std::string text = "t";
  std::string copiedText;
  soap_copy_std__string(c, 8, 8, &copiedText, sizeof copiedText, &text, sizeof text);
  EXPECT_EQ(copiedText, "t");

  unsigned char bytes[] = {1, 2};
  xsd__base64Binary data, copiedData;
  // The copy takes over the pointer and the size, not the two bytes. The array must therefore live
  // as long as either object is used.
  data.__ptr = bytes;
  data.__size = 2;
  soap_copy_xsd__base64Binary(c, 10, 10, &copiedData, sizeof copiedData, &data, sizeof data);
  EXPECT_EQ(copiedData.__ptr, bytes);
  EXPECT_EQ(copiedData.__size, 2);

  // The braces matter: without them the member would hold an indeterminate value, since this
  // structure sets nothing on construction. The copy starts out null, so the comparison below
  // passes only if the pointer was really copied.
  __xHelpDeskServiceNS1__GetMessage operation{}, copiedOperation{};
  operation.xHelpDeskServiceNS2__GetMessage = soap_new__xHelpDeskServiceNS2__GetMessage(c);
  soap_copy___xHelpDeskServiceNS1__GetMessage(c, 140, 140, &copiedOperation, sizeof copiedOperation, &operation,
                                              sizeof operation);
  EXPECT_EQ(copiedOperation.xHelpDeskServiceNS2__GetMessage, operation.xHelpDeskServiceNS2__GetMessage);
  ExtgSOAP::SoapCleanup(c);
}

// F is deduced from the function passed in and compared with the exact signature: context, then
// target, then const source. A function of another shape gives false, not a compile error, so the
// test can name the type concerned. T is the one argument written out, which leaves no comma to
// split the EXPECT_TRUE macro argument.
template <class T, class F>
constexpr bool CopiesTargetFromSource(F*) {
  return std::is_same_v<F, void(soap*, T*, const T*)>;
}

// The call sits in a branch that is dropped at compile time when the signature differs. The file
// then still builds, the target stays untouched and the test reports the difference.
template <class T, class F>
void CopyElement(F* copy, soap* c, T* target, const T* source) {
  if constexpr (std::is_same_v<F, void(soap*, T*, const T*)>) copy(c, target, source);
}

// An operation element's copy takes the context, the target and the source, and copies the
// reference and the context, never the body.
TEST(TypeRegistry, ElementCopiesTakeTheContextTargetAndSource) {
  // Seven operations, each with its request and its response element, give fourteen checks. An
  // operation added to the service needs two more lines here.
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__GetConversationList>(soap_copy__xHelpDeskServiceNS2__GetConversationList)) << "_xHelpDeskServiceNS2__GetConversationList";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__GetConversationListResponse>(soap_copy__xHelpDeskServiceNS2__GetConversationListResponse)) << "_xHelpDeskServiceNS2__GetConversationListResponse";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__GetConversation>(soap_copy__xHelpDeskServiceNS2__GetConversation)) << "_xHelpDeskServiceNS2__GetConversation";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__GetConversationResponse>(soap_copy__xHelpDeskServiceNS2__GetConversationResponse)) << "_xHelpDeskServiceNS2__GetConversationResponse";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__CreateConversation>(soap_copy__xHelpDeskServiceNS2__CreateConversation)) << "_xHelpDeskServiceNS2__CreateConversation";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__CreateConversationResponse>(soap_copy__xHelpDeskServiceNS2__CreateConversationResponse)) << "_xHelpDeskServiceNS2__CreateConversationResponse";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__DeleteConversation>(soap_copy__xHelpDeskServiceNS2__DeleteConversation)) << "_xHelpDeskServiceNS2__DeleteConversation";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__DeleteConversationResponse>(soap_copy__xHelpDeskServiceNS2__DeleteConversationResponse)) << "_xHelpDeskServiceNS2__DeleteConversationResponse";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__GetMessage>(soap_copy__xHelpDeskServiceNS2__GetMessage)) << "_xHelpDeskServiceNS2__GetMessage";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__GetMessageResponse>(soap_copy__xHelpDeskServiceNS2__GetMessageResponse)) << "_xHelpDeskServiceNS2__GetMessageResponse";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__CreateMessage>(soap_copy__xHelpDeskServiceNS2__CreateMessage)) << "_xHelpDeskServiceNS2__CreateMessage";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__CreateMessageResponse>(soap_copy__xHelpDeskServiceNS2__CreateMessageResponse)) << "_xHelpDeskServiceNS2__CreateMessageResponse";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__DeleteMessage>(soap_copy__xHelpDeskServiceNS2__DeleteMessage)) << "_xHelpDeskServiceNS2__DeleteMessage";
  EXPECT_TRUE(CopiesTargetFromSource<_xHelpDeskServiceNS2__DeleteMessageResponse>(soap_copy__xHelpDeskServiceNS2__DeleteMessageResponse)) << "_xHelpDeskServiceNS2__DeleteMessageResponse";
  HelpDeskProxy proxy;
  soap* c = proxy.soap;
  auto* source = soap_new__xHelpDeskServiceNS2__GetMessage(c);
  source->GetMessageRequest = soap_new_xHelpDeskServiceNS2__GetMessageRequest(c);
  _xHelpDeskServiceNS2__GetMessage target;
  CopyElement(soap_copy__xHelpDeskServiceNS2__GetMessage, c, &target, source);
  EXPECT_EQ(target.GetMessageRequest, source->GetMessageRequest);
  EXPECT_EQ(target.soap, c);
  ExtgSOAP::SoapCleanup(c);
}

// An operation structure is made without setting its member: the proxy sets it before each call
// and the reader clears it before it reads.
TEST(TypeRegistry, OperationStructuresLeaveTheirMemberUnset) {
  // A constructor or a default member initialiser in one of these structures would make its check
  // false. A plain declaration therefore leaves the member indeterminate, and code that reads it
  // before setting it has to write {} as the copy test above does.
  EXPECT_TRUE(std::is_trivially_default_constructible_v<__xHelpDeskServiceNS1__GetConversationList>) << "GetConversationList";
  EXPECT_TRUE(std::is_trivially_default_constructible_v<__xHelpDeskServiceNS1__GetConversation>) << "GetConversation";
  EXPECT_TRUE(std::is_trivially_default_constructible_v<__xHelpDeskServiceNS1__CreateConversation>) << "CreateConversation";
  EXPECT_TRUE(std::is_trivially_default_constructible_v<__xHelpDeskServiceNS1__DeleteConversation>) << "DeleteConversation";
  EXPECT_TRUE(std::is_trivially_default_constructible_v<__xHelpDeskServiceNS1__GetMessage>) << "GetMessage";
  EXPECT_TRUE(std::is_trivially_default_constructible_v<__xHelpDeskServiceNS1__CreateMessage>) << "CreateMessage";
  EXPECT_TRUE(std::is_trivially_default_constructible_v<__xHelpDeskServiceNS1__DeleteMessage>) << "DeleteMessage";
}

// With SOAP encoding, an object met twice in the marking pass goes out as a reference to its id
// and then as an independent element: the reference's cell is registered, not the object.
TEST(TypeRegistry, AnIndependentReferenceRegistersItsCell) {
  HelpDeskProxy proxy;
  soap* c = proxy.soap;
  c->encodingStyle = "";
  auto* message = soap_new_xHelpDeskServiceNS2__message(c);
  message->id = "m1";
  // The marking and writing functions take the address of the pointer, so the pointer needs a
  // variable of its own, the cell. The same cell is used in both passes.
  xHelpDeskServiceNS2__message* reference = message;
  std::ostringstream out;
  c->os = &out;
  // Marking starts from a cleared context. The object is then marked twice on purpose: a single
  // mark would leave it as an ordinary element written in place, without an id.
  soap_begin(c);
  soap_serialize_PointerToxHelpDeskServiceNS2__message(c, &reference);
  soap_serialize_PointerToxHelpDeskServiceNS2__message(c, &reference);
  ASSERT_EQ(soap_begin_send(c), SOAP_OK);
  EXPECT_EQ(soap_put_PointerToxHelpDeskServiceNS2__message(c, &reference, nullptr, nullptr), SOAP_OK);
  soap_end_send(c);
  c->os = nullptr;
  const std::string xml = out.str();
  // The closing "/>" is part of the searched text, so the element that carries the reference has
  // no content of its own. The number after "#_" is the id the object got in the marking pass.
  const std::size_t href = xml.find("href=\"#_1\"/>");
  EXPECT_NE(href, std::string::npos) << xml;
  EXPECT_GT(xml.find("<id id=\"_1\" xsi:type=\"xHelpDeskServiceNS2:message\">"), href) << xml;
  ExtgSOAP::SoapCleanup(c);
}

}  // namespace
