// What goes on the wire, recorded byte for byte by an independent standard-library peer: HTTP
// request line and headers, the envelope's body, schema validity of the request element, nil
// rules, underscores in element names and DIME attachments.

#include "HelpDesk/help_desk_service/HelpDeskProxy.h"
#include "HelpDesk/help_desk_service/HelpDeskServiceProxy.h"

#include "Soap/SoapCleanup.h"
#include "SpawnedPeer.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace cppHelpDeskServiceNS;
namespace fs = std::filesystem;

// The recorded answers and the extracted request elements are both bound to this address. It has
// to equal the one the proxy uses, or the reader would not recognise the answer's elements.
const char* const kNs2 = "http://helpdesk.kelvo.example/schemas/soap/HelpDeskService";

// Binary mode keeps carriage returns and zero bytes as they were recorded. A file that cannot be
// opened gives an empty text and no error, so a request that was not recorded shows up as failed
// searches.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The recording peer in its own folder; it answers every request with `answer`.
class RecordingPeer {
 public:
  explicit RecordingPeer(const std::string& answer) {
    // mkdtemp writes the folder's final name over the six X characters, so the pattern must be a
    // writable array and not a literal.
    char pattern[] = "/tmp/helpdesk-wire-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    // The temporary stream is closed at the end of this statement, so the answer is complete on
    // disk before the peer is started with its path.
    std::ofstream(dir_ / "answer.xml", std::ios::binary) << answer;
    // This returns once the peer has told its port, so a test can connect straight away. If the
    // peer does not start or stays silent, the port is 0 and the calls to the endpoint fail.
    port_ = HelpDeskTest::SpawnAndReadPort(
        {"/usr/bin/python3", HELPDESK_RECORDING_PEER, dir_.string(), (dir_ / "answer.xml").string()}, pid_);
  }
  // The peer is killed and reaped before its folder goes, so it cannot write into the folder while
  // it is being removed. A pid of -1 is ignored by KillSpawned.
  ~RecordingPeer() {
    HelpDeskTest::KillSpawned(pid_);
    fs::remove_all(dir_);
  }
  std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cgi-bin/wqgnss/cgi"; }
  // Requests are numbered from 1. A request that is not there yet reads as an empty text, so
  // callers that did not get an answer have to use WaitForRequest first.
  std::string Request(int n) const { return ReadFile(dir_ / ("request-" + std::to_string(n) + ".bin")); }
  // The peer saves a request after reading it whole; a caller that does not wait for an answer
  // may look before that (bounded wait, not a timing check).
  bool WaitForRequest(int n) const {
    const fs::path file = dir_ / ("request-" + std::to_string(n) + ".bin");
    // At most 1000 waits of 10 ms, about 10 s in total. The loop ends as soon as the file appears,
    // and the final check tells the two outcomes apart.
    for (int i = 0; i < 1000 && !fs::exists(file); ++i) ::usleep(10000);
    return fs::exists(file);
  }
  // Tests put their own files here too, such as attachments and validation output, and the
  // destructor removes them with the rest.
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// Binds the prefixes ns and xsi for the body, so the answers in the tests can use ns: elements and
// xsi:nil without declaring them. The body may be empty.
std::string Envelope(const std::string& body) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                     "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:ns=\"") +
         kNs2 + "\"><SOAP-ENV:Body>" + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The line break in front of the name makes it match at the start of a line, so a name inside
// another header's value is not taken. The comparison is case-sensitive, and a header that is
// absent gives an empty text.
std::string Header(const std::string& request, const std::string& name) {
  const std::string key = "\r\n" + name + ": ";
  const std::size_t at = request.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  return request.substr(start, request.find("\r\n", start) - start);
}

// The four characters skipped are the blank line that ends the headers. The request must contain
// one.
std::string BodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

// The first child of SOAP-ENV:Body as a standalone document with the namespaces it uses.
std::string RequestElement(const std::string& envelope) {
  const std::size_t body = envelope.find("<SOAP-ENV:Body>");
  const std::size_t start = body + std::strlen("<SOAP-ENV:Body>");
  const std::size_t end = envelope.find("</SOAP-ENV:Body>");
  std::string element = envelope.substr(start, end - start);
  // The prefixes are declared on the envelope and are lost when the element is cut out, so they
  // are added again. The first space or ">" marks the end of the element's name: "<a:B>x" becomes
  // "<a:B xmlns...>x", and existing attributes stay behind the new ones.
  const std::size_t nameEnd = element.find_first_of(" >");
  element.insert(nameEnd, std::string(" xmlns:xHelpDeskServiceNS2=\"") + kNs2 +
                              "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
  return element;
}

// The attachment identifier's type "xsd:GuidType" lies in the XML Schema namespace, where no
// schema processor finds it; it is plain text, so the copy used for validation says xsd:string.
bool ValidatesAgainstSchema(const fs::path& dir, const std::string& element) {
  std::string schema = ReadFile(fs::path(HELPDESK_SCHEMA_DIR) / "xHelpDeskServiceNS2.xsd");
  // The 14 characters replaced are the type name with its two quotation marks. The loop ends
  // because the replacement does not contain the text that is searched for.
  for (std::size_t at; (at = schema.find("\"xsd:GuidType\"")) != std::string::npos;)
    schema.replace(at, 14, "\"xsd:string\"");
  // This stream and the one for the element are temporaries, closed before xmllint is started, so
  // it reads complete files.
  std::ofstream(dir / "schema.xsd") << schema;
  const fs::path file = dir / "element.xml";
  std::ofstream(file) << element;
  // xmllint's messages go to xmllint.txt in the same folder, which the tests print when validation
  // fails. The result is true only for exit status 0, so a missing xmllint counts as a failure
  // too.
  const std::string command = "xmllint --noout --schema '" + (dir / "schema.xsd").string() + "' '" + file.string() +
                              "' 2>'" + (dir / "xmllint.txt").string() + "'";
  return std::system(command.c_str()) == 0;
}

TEST(Wire, RequestLineHeadersAndBodyAreThoseOfTheService) {
  // The service refuses access here, yet the call itself is expected to return SOAP_OK: a refusal
  // is carried in the two status attributes and not in the call's result. The message marked
  // xsi:nil must arrive as a null pointer.
  RecordingPeer peer(Envelope("<ns:GetMessageResponse><ns:GetMessageResponseBODY AuthStatus=\"access_is_denied\" "
                              "ActionResult=\"error\" conversationid=\"c1\"><ns:message xsi:nil=\"true\"/>"
                              "</ns:GetMessageResponseBODY></ns:GetMessageResponse>"));
  HelpDeskProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
  auto* read = soap_new__xHelpDeskServiceNS2__GetMessage(proxy.soap);
  read->GetMessageRequest = soap_new_xHelpDeskServiceNS2__GetMessageRequest(proxy.soap);
  // The text holds the three characters that need escaping, so "m<1>&" has to travel as
  // "m&lt;1&gt;&amp;". HelpDeskService is left unset to show that a null member goes out as a nil
  // element.
  read->GetMessageRequest->messageid = "m<1>&";
  _xHelpDeskServiceNS2__GetMessageResponse answer;
  ASSERT_EQ(proxy.GetMessage(read, &answer), SOAP_OK) << ExtgSOAP::FaultText(proxy.soap);
  ASSERT_NE(answer.GetMessageResponseBODY, nullptr);
  EXPECT_EQ(answer.GetMessageResponseBODY->AuthStatus, xHelpDeskServiceNS2__AuthStatus__access_is_denied);
  EXPECT_EQ(answer.GetMessageResponseBODY->ActionResult, xHelpDeskServiceNS2__ActionResult__error);
  EXPECT_EQ(answer.GetMessageResponseBODY->message, nullptr);

  const std::string request = peer.Request(1);
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /cgi-bin/wqgnss/cgi HTTP/1.1");
  // The quotation marks belong to the header's value. The operation's name is the action parameter
  // at the end of the address.
  EXPECT_EQ(Header(request, "SOAPAction"), "\"http://helpdesk.kelvo.example/HelpDeskService?action=GetMessage\"");
  // rfind with position 0 is a starts-with test, so parameters after the media type are allowed.
  EXPECT_EQ(Header(request, "Content-Type").rfind("text/xml", 0), 0u);
  const std::string body = BodyOf(request);
  EXPECT_NE(body.find("<SOAP-ENV:Body><xHelpDeskServiceNS2:GetMessage>"), std::string::npos) << body;
  EXPECT_NE(body.find("<xHelpDeskServiceNS2:HelpDeskService xsi:nil=\"true\"/>"), std::string::npos) << body;
  EXPECT_NE(body.find("<xHelpDeskServiceNS2:messageid>m&lt;1&gt;&amp;</xHelpDeskServiceNS2:messageid>"),
            std::string::npos);
  // The colon is part of the search: a declaration has "xHelpDeskServiceNS1=" and does not match,
  // while an element or attribute using the prefix would.
  EXPECT_EQ(body.find("xHelpDeskServiceNS1:"), std::string::npos);  // the service namespace is declared only
  EXPECT_EQ(body.find("encodingStyle"), std::string::npos);
  EXPECT_TRUE(ValidatesAgainstSchema(peer.Dir(), RequestElement(body))) << ReadFile(peer.Dir() / "xmllint.txt");
  ExtgSOAP::SoapCleanup(proxy.soap);
}

TEST(Wire, ConversationRequestValidatesAgainstTheGeneratedSchema) {
  // The two status values are attributes and arrive here in the opposite order to the previous
  // test, which must make no difference to the reader.
  RecordingPeer peer(Envelope("<ns:CreateConversationResponse><ns:CreateConversationResponseBODY ActionResult=\"ok\" "
                              "AuthStatus=\"successful\" conversationid=\"c7\" messageid=\"m7\"/>"
                              "</ns:CreateConversationResponse>"));
  HelpDeskProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
  soap* c = proxy.soap;
  auto* create = soap_new__xHelpDeskServiceNS2__CreateConversation(c);
  create->CreateConversationRequest = soap_new_xHelpDeskServiceNS2__CreateConversationRequest(c);
  // This request fills the nested objects that the previous test leaves null, so the schema is
  // checked against real content as well as against nil elements.
  create->CreateConversationRequest->HelpDeskService = soap_new_xHelpDeskServiceNS2__HelpDeskService(c);
  create->CreateConversationRequest->HelpDeskService->machineid = "0011AABB";
  auto* message = soap_new_xHelpDeskServiceNS2__message(c);
  message->createts = "2026-12-19 07:00:00";
  message->type = "question";
  message->text = "Receiver does not fix";
  create->CreateConversationRequest->message = message;
  _xHelpDeskServiceNS2__CreateConversationResponse answer;
  ASSERT_EQ(proxy.CreateConversation(create, &answer), SOAP_OK) << ExtgSOAP::FaultText(c);
  EXPECT_EQ(answer.CreateConversationResponseBODY->conversationid, "c7");
  EXPECT_EQ(answer.CreateConversationResponseBODY->messageid, "m7");
  const std::string body = BodyOf(peer.Request(1));
  EXPECT_TRUE(ValidatesAgainstSchema(peer.Dir(), RequestElement(body))) << ReadFile(peer.Dir() / "xmllint.txt") << body;
  ExtgSOAP::SoapCleanup(c);
}

TEST(Wire, WithoutAResponseObjectTheRequestIsSentAndNothingIsRead) {
  RecordingPeer peer(Envelope("<ns:DeleteMessageResponse/>"));
  HelpDeskProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
  auto* drop = soap_new__xHelpDeskServiceNS2__DeleteMessage(proxy.soap);
  drop->DeleteMessageRequest = soap_new_xHelpDeskServiceNS2__DeleteMessageRequest(proxy.soap);
  drop->DeleteMessageRequest->messageid = "m5";
  // With a null response the call returns after sending, possibly before the peer has saved the
  // request. That is why the recorded request is waited for before it is read.
  EXPECT_EQ(proxy.DeleteMessage(drop, nullptr), SOAP_OK);
  ASSERT_TRUE(peer.WaitForRequest(1));
  EXPECT_NE(peer.Request(1).find("<xHelpDeskServiceNS2:messageid>m5</xHelpDeskServiceNS2:messageid>"),
            std::string::npos);
  ExtgSOAP::SoapCleanup(proxy.soap);
}

// An empty Body is no answer: the call fails with SOAP_NO_TAG. An answer element without its
// body is an answer (SOAP_OK) whose body the caller finds null.
TEST(Wire, AnEmptyBodyFailsTheCallAndAnAnswerWithoutItsBodyDoesNot) {
  // Each case pairs the content of the answer's Body with the result the call must give. The
  // peer's answer is fixed when it is constructed, so each case gets its own peer and proxy.
  const std::pair<const char*, int> cases[] = {{"", SOAP_NO_TAG}, {"<ns:GetMessageResponse/>", SOAP_OK}};
  for (const auto& c : cases) {
    RecordingPeer peer(Envelope(c.first));
    HelpDeskProxy proxy;
    ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
    auto* request = soap_new__xHelpDeskServiceNS2__GetMessage(proxy.soap);
    _xHelpDeskServiceNS2__GetMessageResponse response;
    EXPECT_EQ(proxy.GetMessage(request, &response), c.second) << c.first;
    EXPECT_EQ(response.GetMessageResponseBODY, nullptr) << c.first;
    ExtgSOAP::SoapCleanup(proxy.soap);
  }
}

// An empty text goes out as a start and an end tag with nothing between them, the way every
// other text is written, not as a self-closing element.
TEST(Wire, AnEmptyTextTravelsAsAStartAndAnEndTag) {
  RecordingPeer peer(Envelope("<ns:GetMessageResponse/>"));
  HelpDeskProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
  auto* request = soap_new__xHelpDeskServiceNS2__GetMessage(proxy.soap);
  request->GetMessageRequest = soap_new_xHelpDeskServiceNS2__GetMessageRequest(proxy.soap);
  // Neither machineid nor messageid is set, so both are empty texts. They differ from a null
  // member, which would be written with xsi:nil.
  request->GetMessageRequest->HelpDeskService = soap_new_xHelpDeskServiceNS2__HelpDeskService(proxy.soap);
  _xHelpDeskServiceNS2__GetMessageResponse response;
  ASSERT_EQ(proxy.GetMessage(request, &response), SOAP_OK) << ExtgSOAP::FaultText(proxy.soap);
  const std::string body = BodyOf(peer.Request(1));
  EXPECT_NE(body.find("<xHelpDeskServiceNS2:HelpDeskService><xHelpDeskServiceNS2:machineid></xHelpDeskServiceNS2:"
                      "machineid></xHelpDeskServiceNS2:HelpDeskService><xHelpDeskServiceNS2:messageid>"
                      "</xHelpDeskServiceNS2:messageid>"),
            std::string::npos)
      << body;
  EXPECT_TRUE(ValidatesAgainstSchema(peer.Dir(), RequestElement(body))) << ReadFile(peer.Dir() / "xmllint.txt");
  ExtgSOAP::SoapCleanup(proxy.soap);
}

// One record as found in the message. The data is held as raw bytes cut to the stated length, so
// zero bytes are kept and padding is left out.
struct DimeRecord {
  std::string id;
  std::string type;
  std::string data;
};

// Rounds up to the next multiple of four, as DIME pads its fields: 0 stays 0, 5 becomes 8 and 8
// stays 8.
std::size_t Padded(std::size_t n) { return (n + 3) & ~std::size_t(3); }

// Walks the records by their 12-byte headers. Bytes 2 to 7 hold the lengths of options, id and
// type as 16-bit numbers, and bytes 8 to 11 the data length as a 32-bit number, followed by the
// four fields in that order. The stated lengths exclude the padding, so each step forward is
// rounded up.
std::vector<DimeRecord> ParseDime(const std::string& bytes) {
  std::vector<DimeRecord> records;
  std::size_t at = 0;
  // Reads a big-endian number: the bytes 0x01 and 0x2C give 256 + 44 = 300. The casts to an
  // unsigned byte are needed because char may be signed, and a byte from 0x80 up would otherwise
  // spoil the result.
  const auto u16 = [&](std::size_t i) { return std::size_t(std::uint8_t(bytes[i])) << 8 | std::uint8_t(bytes[i + 1]); };
  while (at + 12 <= bytes.size()) {
    const std::size_t options = u16(at + 2), id = u16(at + 4), type = u16(at + 6);
    const std::size_t data = u16(at + 8) << 16 | u16(at + 10);
    std::size_t p = at + 12 + Padded(options);
    DimeRecord record;
    record.id = bytes.substr(p, id);
    p += Padded(id);
    record.type = bytes.substr(p, type);
    p += Padded(type);
    record.data = bytes.substr(p, data);
    p += Padded(data);
    // The bit 0x02 of the first byte marks the last record of a DIME message. Reading stops there
    // even if more bytes follow.
    const bool last = (std::uint8_t(bytes[at]) & 0x02) != 0;
    records.push_back(record);
    at = p;
    if (last) break;
  }
  return records;
}

TEST(Wire, TwoAttachmentsTravelAsDimeRecordsInOrder) {
  RecordingPeer peer(Envelope("<ns:CreateMessageResponse><ns:CreateMessageResponseBODY ActionResult=\"ok\" "
                              "AuthStatus=\"successful\" messageid=\"m8\"/></ns:CreateMessageResponse>"));
  HelpDeskProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
  soap* c = proxy.soap;
  auto* post = soap_new__xHelpDeskServiceNS2__CreateMessage(c);
  post->CreateMessageRequest = soap_new_xHelpDeskServiceNS2__CreateMessageRequest(c);
  // The length of 10 is given because the text holds a zero byte, at which the constructor would
  // otherwise stop after "first". It proves that attachment data goes by its size and not by a
  // terminator.
  std::string contents[2] = {std::string("first\0file", 10), "second file, longer than the first"};
  // Writable arrays, because the id member is a plain char pointer. "photo-1" with its terminator
  // fills the eight characters exactly.
  char ids[2][8] = {"photo-1", ""};
  for (int i = 0; i < 2; ++i) {
    auto* file = soap_new_xHelpDeskServiceNS2__FileAttachment(c);
    file->name = "file" + std::to_string(i);
    file->create_date = "2026-12-19";
    // The data is referred to, not copied, so contents must stay alive and unchanged until the
    // call has returned.
    file->data.__ptr = reinterpret_cast<unsigned char*>(contents[i].data());
    file->data.__size = static_cast<int>(contents[i].size());
    // The second has neither identifier nor type: its bytes go inline, as base64 text.
    file->data.id = i == 0 ? ids[0] : nullptr;
    post->CreateMessageRequest->FileAttachments.push_back(file);
  }
  _xHelpDeskServiceNS2__CreateMessageResponse answer;
  ASSERT_EQ(proxy.CreateMessage(post, &answer), SOAP_OK) << ExtgSOAP::FaultText(c);
  EXPECT_EQ(answer.CreateMessageResponseBODY->messageid, "m8");

  const std::string request = peer.Request(1);
  EXPECT_EQ(Header(request, "Content-Type"), "application/dime");
  const auto records = ParseDime(BodyOf(request));
  // Two files but two records: the envelope is the first, and only the file with an identifier
  // gets a record of its own. The other file is looked for inside the envelope.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(records[0].data.find("<xHelpDeskServiceNS2:create_date>2026-12-19</xHelpDeskServiceNS2:create_date>"),
            std::string::npos);
  EXPECT_NE(records[0].data.find("href=\"photo-1\""), std::string::npos);
  EXPECT_NE(records[0].data.find("<xHelpDeskServiceNS2:data>c2Vjb25kIGZpbGUsIGxvbmdlciB0aGFuIHRoZSBmaXJzdA==<"),
            std::string::npos)
      << records[0].data;
  // The record's id is the same text as the href in the envelope, which is how the receiver finds
  // the data that belongs to an attachment.
  EXPECT_EQ(records[1].id, "photo-1");
  EXPECT_EQ(records[1].data, contents[0]);
  ExtgSOAP::SoapCleanup(c);
}

// Records the progress calls of one upload.
struct Progress : ExtgSOAP::HelpDeskServiceProxy::IProgressStatus {
  // Starts and finishes go into one list so that their order across files can be checked.
  // Percentages are kept apart, so the number of progress calls does not affect that list.
  void OnStart(const char* path) override { calls.push_back(std::string("start ") + path); }
  void OnProgress(unsigned percent, std::uint64_t bytes) override {
    percents.push_back(percent);
    lastBytes = bytes;
  }
  void OnFinish(int result) override { calls.push_back("finish " + std::to_string(result)); }
  std::vector<std::string> calls;
  std::vector<unsigned> percents;
  std::uint64_t lastBytes = 0;
};

// A create-message request whose attachments are the files at paths, streamed from disk.
_xHelpDeskServiceNS2__CreateMessage* StreamedRequest(soap* c, const std::vector<fs::path>& paths) {
  auto* post = soap_new__xHelpDeskServiceNS2__CreateMessage(c);
  post->CreateMessageRequest = soap_new_xHelpDeskServiceNS2__CreateMessageRequest(c);
  for (const fs::path& path : paths) {
    auto* file = soap_new_xHelpDeskServiceNS2__FileAttachment(c);
    file->name = path.filename().string();
    // The pointer holds the file's path and not its content; the streaming proxy reads the bytes
    // from disk. The path is duplicated into the context, so it does not depend on the caller's
    // list of paths.
    file->data.__ptr = reinterpret_cast<unsigned char*>(soap_strdup(c, path.c_str()));
    // file_size would throw for a file that does not exist, so a missing file gets an arbitrary
    // size of 10 and the failure is left to the upload.
    file->data.__size = fs::exists(path) ? static_cast<int>(fs::file_size(path)) : 10;
    // The identifier is the file name in braces, for example {a.jpg}, and shows up in that form in
    // the listing. The temporary text is copied before it goes away.
    file->data.id = soap_strdup(c, ("{" + file->name + "}").c_str());
    file->data.type = soap_strdup(c, "*/*");
    post->CreateMessageRequest->FileAttachments.push_back(file);
  }
  return post;
}

// The script gets the whole request, headers included, as its listing also gives the content type.
// Any failure of the script yields "broken", which then fails the line count in the test.
std::string DimeListing(const fs::path& dir, const std::string& request) {
  std::ofstream(dir / "streamed.bin", std::ios::binary) << request;
  const std::string command = std::string("/usr/bin/python3 '") + HELPDESK_DIME_RECORDS + "' '" +
                              (dir / "streamed.bin").string() + "' > '" + (dir / "listing.txt").string() + "'";
  if (std::system(command.c_str()) != 0) return "broken";
  return ReadFile(dir / "listing.txt");
}

// The streaming proxy streams what travels as an attachment (data with an identifier or a type);
// data with neither goes inline as base64 text of its bytes, as through the plain proxy.
TEST(Wire, StreamedDataWithoutIdentifierOrTypeGoesInline) {
  RecordingPeer peer(Envelope("<ns:CreateMessageResponse/>"));
  ExtgSOAP::HelpDeskServiceProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
  soap* c = proxy.soap;
  auto* post = soap_new__xHelpDeskServiceNS2__CreateMessage(c);
  post->CreateMessageRequest = soap_new_xHelpDeskServiceNS2__CreateMessageRequest(c);
  auto* file = soap_new_xHelpDeskServiceNS2__FileAttachment(c);
  // With neither id nor type set, the pointer is taken as the bytes themselves and not as a path.
  // The 12 bytes become the 16 base64 characters expected below.
  std::string bytes = "inline bytes";
  file->data.__ptr = reinterpret_cast<unsigned char*>(bytes.data());
  file->data.__size = static_cast<int>(bytes.size());
  post->CreateMessageRequest->FileAttachments.push_back(file);
  _xHelpDeskServiceNS2__CreateMessageResponse answer;
  ASSERT_EQ(proxy.CreateMessage(post, &answer), SOAP_OK) << ExtgSOAP::FaultText(c);
  ASSERT_TRUE(peer.WaitForRequest(1));
  const std::string request = peer.Request(1);
  EXPECT_NE(Header(request, "Content-Type"), "application/dime");
  EXPECT_NE(BodyOf(request).find("<xHelpDeskServiceNS2:data>aW5saW5lIGJ5dGVz</xHelpDeskServiceNS2:data>"),
            std::string::npos)
      << BodyOf(request);
  // The call must not fill in a type on the caller's object; one that was added would turn the
  // same data into an attachment the next time it is sent.
  EXPECT_EQ(file->data.type, nullptr);
  ExtgSOAP::SoapCleanup(c);
}

TEST(Wire, AttachmentFilesAreStreamedFromDiskWithProgressOverTheWholeUpload) {
  RecordingPeer peer(Envelope("<ns:CreateMessageResponse><ns:CreateMessageResponseBODY ActionResult=\"ok\" "
                              "AuthStatus=\"successful\" messageid=\"m9\"/></ns:CreateMessageResponse>"));
  const fs::path a = peer.Dir() / "a.jpg", b = peer.Dir() / "b.wav";
  // Both files are closed within their statements, so their sizes on disk are final when
  // StreamedRequest asks for them.
  std::ofstream(a, std::ios::binary) << std::string(100, 'a');
  std::ofstream(b, std::ios::binary) << std::string(300, 'b');
  ExtgSOAP::HelpDeskServiceProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
  Progress progress;
  proxy.SetProgressStatus(&progress);
  // The total is the sum of the two files, 100 + 300, and is set by the caller before the call. It
  // is the base of the percentages.
  proxy.SetTotalBytes(400);
  _xHelpDeskServiceNS2__CreateMessageResponse answer;
  ASSERT_EQ(proxy.CreateMessage(StreamedRequest(proxy.soap, {a, b}), &answer), SOAP_OK) << ExtgSOAP::FaultText(proxy.soap);
  EXPECT_EQ(answer.CreateMessageResponseBODY->messageid, "m9");
  // The first file is finished before the second is started, and both end with result 0.
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"start " + a.string(), "finish 0", "start " + b.string(), "finish 0"}));
  ASSERT_FALSE(progress.percents.empty());
  // After the first file 100 of 400 bytes are sent, which is 25 percent. A percentage counted per
  // file would start at 100 and would not keep rising over the second one.
  EXPECT_EQ(progress.percents.front(), 25u);
  EXPECT_EQ(progress.percents.back(), 100u);
  EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
  EXPECT_EQ(progress.lastBytes, 400u);

  // The independent reader: envelope first, then the files in order with their lengths.
  const std::string listing = DimeListing(peer.Dir(), peer.Request(1));
  std::istringstream lines(listing);
  std::string line;
  std::vector<std::string> got;
  while (std::getline(lines, line)) got.push_back(line);
  ASSERT_EQ(got.size(), 4u) << listing;
  EXPECT_EQ(got[0], "CONTENT-TYPE application/dime");
  // Just the beginning of the envelope's line is compared, so its length may change with the
  // request. The lines of the files are compared whole, with their identifiers and their sizes of
  // 100 and 300.
  EXPECT_EQ(got[1].rfind("0 2 http://schemas.xmlsoap.org/soap/envelope/ ", 0), 0u) << got[1];
  EXPECT_EQ(got[2], "1 1 */* {a.jpg} 100 2816597888e4a0d3a36b82b83316ab32680eb8f00f8cd3b904d681246d285a0e");
  EXPECT_EQ(got[3], "2 1 */* {b.wav} 300 dccc1450d6fc4232955fcc5cf81105d874c4c6f8c710a71b2763d2c3238e923f");
  ExtgSOAP::SoapCleanup(proxy.soap);
}

TEST(Wire, AMissingAttachmentFileFailsTheCallBeforeTheNextFileIsOpened) {
  RecordingPeer peer(Envelope("<ns:CreateMessageResponse/>"));
  // The missing file comes first in the request, so the empty list of calls shows two things: no
  // start is reported for a file that cannot be opened, and the present one is not reached.
  const fs::path missing = peer.Dir() / "gone.jpg", present = peer.Dir() / "here.jpg";
  std::ofstream(present, std::ios::binary) << "xyz";
  ExtgSOAP::HelpDeskServiceProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
  Progress progress;
  proxy.SetProgressStatus(&progress);
  _xHelpDeskServiceNS2__CreateMessageResponse answer;
  EXPECT_EQ(proxy.CreateMessage(StreamedRequest(proxy.soap, {missing, present}), &answer), SOAP_EOF);
  // The result code is a general one; the cause is found in the context's errnum. It is read
  // before the context is cleaned up.
  EXPECT_EQ(proxy.soap->errnum, ENOENT);
  EXPECT_TRUE(progress.calls.empty());
  ExtgSOAP::SoapCleanup(proxy.soap);
}

TEST(Wire, UploadPercentagesAreTruncatedAndBounded) {
  using P = ExtgSOAP::HelpDeskServiceProxy;
  // A total of 0 gives 0 instead of a division by zero, and a total of 1 gives 0 even when sent in
  // full. 2 of 3 is 66.67 and is cut to 66, while 500 of 400 would be 125 and is held at 100. The
  // last case goes beyond 32 bits and must still give 75.
  const struct {
    std::uint64_t sent, total;
    unsigned percent;
  } cases[] = {{5, 0, 0}, {1, 1, 0}, {2, 3, 66}, {500, 400, 100}, {3ull << 32, 4ull << 32, 75}};
  for (const auto& c : cases) EXPECT_EQ(P::Percent(c.sent, c.total), c.percent) << c.sent << "/" << c.total;
}

// The schema says a list holds at least one entry, yet the service answers an empty list with an
// empty list element. Lax mode (the program's) reads it as empty; strict mode refuses it.
TEST(Wire, AnEmptyListIsReadInLaxModeAndRefusedInStrictMode) {
  const std::string answer = Envelope(
      "<ns:GetConversationListResponse><ns:GetConversationListResponseBODY ActionResult=\"ok\" "
      "AuthStatus=\"successful\"><ns:conversations/></ns:GetConversationListResponseBODY>"
      "</ns:GetConversationListResponse>");
  for (const bool strict : {false, true}) {
    RecordingPeer peer(answer);
    HelpDeskProxy proxy;
    ASSERT_TRUE(proxy.SetEndpoint(peer.Endpoint()));
    // The mode has to be set before the call, as it governs how the answer is read. Both rounds
    // get the same answer, so the mode alone explains the different results.
    if (strict) soap_set_mode(proxy.soap, SOAP_XML_STRICT);
    auto* request = soap_new__xHelpDeskServiceNS2__GetConversationList(proxy.soap);
    request->GetConversationListRequest = soap_new_xHelpDeskServiceNS2__GetConversationListRequest(proxy.soap);
    _xHelpDeskServiceNS2__GetConversationListResponse response;
    const int result = proxy.GetConversationList(request, &response);
    if (strict) {
      EXPECT_EQ(result, SOAP_OCCURS) << ExtgSOAP::FaultText(proxy.soap);
    } else {
      ASSERT_EQ(result, SOAP_OK) << ExtgSOAP::FaultText(proxy.soap);
      ASSERT_NE(response.GetConversationListResponseBODY, nullptr);
      // The list object exists although it has no entries, so a caller can tell an empty list from
      // an answer without a list, where the pointer would be null.
      ASSERT_NE(response.GetConversationListResponseBODY->conversations, nullptr);
      EXPECT_TRUE(response.GetConversationListResponseBODY->conversations->conversation.empty());
    }
    ExtgSOAP::SoapCleanup(proxy.soap);
  }
}

}  // namespace
