// The web operations against the generated service on loopback, with the message database in a
// temporary data folder.

#include "CategoryLog.h"
#include "HelpDesk/help_desk_client/HelpDeskWebOperations.h"
#include "LoopbackService.h"
#include "SpawnedPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace {

using namespace cppHelpDeskServiceNS;
using HelpDeskTest::LoopbackAnswers;
using HelpDeskTest::LoopbackService;
using NSHelpDeskServiceClasses::CConversation;
using NSHelpDeskServiceClasses::CMessage;
using NSHelpDeskServiceClasses::HelpDeskWebOperations;
using NSHelpDeskServiceClasses::WebOutcome;

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and
// registry, and rows stored by one test are not seen by another. The random number in the folder
// name keeps runs on the same machine apart.
class WebOperations : public ::testing::Test {
 protected:
  // The registry gets a callback rather than a path: the lambda captures this and reads root
  // whenever it is asked. It therefore depends on the fixture staying where it was built, and on
  // root being set first.
  WebOperations()
      : root(std::filesystem::temp_directory_path() /
             ("yq-helpdesk-client-" + std::to_string(std::random_device()()))),
        registry([this] { return root.wstring(); }, std::filesystem::path(YQ_TEST_HELPDESK_TEMPLATE).wstring()) {
    std::filesystem::create_directories(root);
  }
  // The error_code overload reports a failed removal instead of throwing, which matters because an
  // exception leaving a destructor ends the whole test program. This body runs before the members
  // are destroyed, so the registry still exists while its folder is deleted.
  ~WebOperations() override {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // Two seconds each for connecting, sending and receiving bound a test whose service does not
  // answer. All clients made here share the fixture's registry, so what one of them stores can be
  // read back through Stored().
  HelpDeskWebOperations Client(const LoopbackService& service) {
    ExtgSOAP::Timeouts timeouts;
    timeouts.connectSeconds = timeouts.sendSeconds = timeouts.receiveSeconds = 2;
    return HelpDeskWebOperations(service.Endpoint(), "SYS-42", registry, timeouts);
  }
  // Reads the database through a separate short-lived client, so the result shows what was really
  // stored and not something held by the client under test. It needs no running service, only the
  // registry.
  std::vector<CMessage> Stored() {
    std::vector<CMessage> messages;
    HelpDeskWebOperations(std::string(), std::string(), registry).ReadMessagesFromDB(messages);
    return messages;
  }

  // The declaration order matters: members are initialised from top to bottom and destroyed in
  // reverse, so root exists before the registry's callback can use it and outlives the registry.
  std::filesystem::path root;
  WQDomHelpDesk::HelpDeskDataBaseRegistry registry;
};

// A conversation "c7" with two messages from the help desk and one of the user's.
int AnswerConversation(HelpDeskServiceService& s, xHelpDeskServiceNS2__GetConversationResponseBODY*& out) {
  // Everything made with soap_new_ on s.soap belongs to that gSOAP context and is released with
  // it. Nothing here may be deleted by hand, and the pointers must not be kept beyond the request.
  out = soap_new_xHelpDeskServiceNS2__GetConversationResponseBODY(s.soap);
  out->conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
  out->conversation->id = "c7";
  out->conversation->subject = "GNSS";
  out->conversation->messages = soap_new_xHelpDeskServiceNS2__messages(s.soap);
  // Each row is id, type and text. The types matter to the tests: m2 is the one message of type
  // "Customer" and is expected to be stored as read, while the two "FromKelvo" ones start unread.
  const char* const rows[][3] = {{"m1", "FromKelvo", "Hi"}, {"m2", "Customer", "It's broken"}, {"m3", "FromKelvo", "Ok"}};
  for (const auto& row : rows) {
    auto* message = soap_new_xHelpDeskServiceNS2__message(s.soap);
    message->id = row[0];
    message->type = row[1];
    message->text = row[2];
    message->createts = "2026-12-19";
    if (message->id != "m3") {  // a message without an author must not break the read
      message->owner = soap_new_xHelpDeskServiceNS2__user(s.soap);
      message->owner->firstname = "Eve";
    }
    out->conversation->messages->message.push_back(message);
  }
  return SOAP_OK;
}

// Makes two calls that are answered and one that is not, then compares the whole captured text. No
// deleteConversation answer is set, so that call faults and must add nothing to the log.
TEST_F(WebOperations, AnsweredCallsAndReceivedMessagesAreLoggedForTheSurveyManager) {
  LoopbackAnswers answers;
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation*,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    return AnswerConversation(s, out.GetConversationResponseBODY);
  };
  answers.getMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetMessage*,
                           _xHelpDeskServiceNS2__GetMessageResponse& out) {
    out.GetMessageResponseBODY = soap_new_xHelpDeskServiceNS2__GetMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  HelpDeskWebOperations client = Client(service);
  std::string text;
  {
    // The capture lives only for this block, so the text has to be copied out before the closing
    // brace. Limiting it to the block also keeps other log output of the test out of the
    // comparison.
    HelpDeskTest::CategoryLog lines(Util::LogSurveyManager);
    CConversation conversation;
    ASSERT_EQ(WebOutcome::Finished, client.GetConversation(conversation)) << client.LastFault();
    ASSERT_EQ(WebOutcome::Finished, client.GetMessage(CMessage()));
    // A faulting call is not an answered one.
    ASSERT_EQ(WebOutcome::Error, client.DeleteConversation(conversation));
    text = lines.Text();
  }
  // The fields come in the order id, creation date, type, text. The space before each line break
  // is part of the logged line, and the comparison is exact.
  const std::string received = "    mess: [m1 :: 2026-12-19 :: FromKelvo :: Hi] \n"
                               "    mess: [m2 :: 2026-12-19 :: Customer :: It's broken] \n"
                               "    mess: [m3 :: 2026-12-19 :: FromKelvo :: Ok] \n";
  // The first SOAP_OK and the three message lines come from GetConversation, the last SOAP_OK from
  // GetMessage, whose empty body brings no message line.
  EXPECT_EQ("SOAP_OK\n" + received + "SOAP_OK\n", text);
}

// Fetches the same conversation twice from a service that gives the same answer each time. Three
// rows afterwards, not six, show that a known id is not inserted again.
TEST_F(WebOperations, ConversationIsAskedAsZeroAndItsMessagesStoredOnce) {
  std::string askedId, machine;
  LoopbackAnswers answers;
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation* in,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    // The handler writes to the test's locals through reference captures. They are read only after
    // the client calls have returned, and they then hold the values of the second request.
    askedId = in->GetConversationRequest->conversationid;
    machine = in->GetConversationRequest->HelpDeskService->machineid;
    return AnswerConversation(s, out.GetConversationResponseBODY);
  };
  LoopbackService service(answers);
  HelpDeskWebOperations client = Client(service);
  // The id is deliberately set to something other than "0", so the later check on askedId shows
  // that the request does not simply carry the conversation's own id.
  CConversation conversation{"c7", "", "", ""};
  ASSERT_EQ(WebOutcome::Finished, client.GetConversation(conversation)) << client.LastFault();
  ASSERT_EQ(WebOutcome::Finished, client.GetConversation(conversation));
  EXPECT_EQ("0", askedId);
  EXPECT_EQ("SYS-42", machine);
  EXPECT_EQ("GNSS", conversation.subject);

  std::vector<CMessage> stored = Stored();
  ASSERT_EQ(3u, stored.size());
  EXPECT_EQ("It's broken", stored[1].text);
  // The user's own message is stored as already read, and one from the help desk as unread. This
  // is what the counts further down rest on.
  EXPECT_EQ("Yes", stored[1].isRead);
  EXPECT_EQ("No", stored[0].isRead);
  EXPECT_EQ("Eve", stored[0].userFirstName);
  // m3 was sent without an owner, so its first name stays empty while the rest of the message is
  // stored as usual.
  EXPECT_EQ("", stored[2].userFirstName);

  // The returned counts are of messages still unread after the change. m1 and m3 were unread and
  // m2 was read from the start; marking m1 leaves m3 alone, hence one in all, one from the help
  // desk and no other.
  const auto counts = client.SetMessageIsRead(stored[0]);
  EXPECT_EQ(1, counts.all);
  EXPECT_EQ(1, counts.fromHelpDesk);
  EXPECT_EQ(0, counts.other);
  EXPECT_EQ(0u, registry.Size());  // every unit of work gave its database back
}

// The service's bytes with one element's start tag in the service's namespace where the message
// schema's is due: the parser drops the element, so the message arrives without its id. The two
// prefixes are equally long, so the length the answer announced stays right.
int (*plainSend)(soap*, const char*, std::size_t) = nullptr;
// Stands in for the context's send callback and passes on the result of the real one, so plainSend
// must be set before this is installed. It works on a copy because data is const. The search sees
// one call's bytes at a time: an element split over two sends would go out unchanged.
int SendWithAForeignIdPrefix(soap* context, const char* data, std::size_t length) {
  std::string bytes(data, length);
  const std::string wanted = "<xHelpDeskServiceNS2:id>m1</xHelpDeskServiceNS2:id>";
  const std::size_t at = bytes.find(wanted);
  // Only the prefix of the start tag differs between the two strings; the end tag is the same in
  // both. Bytes without the m1 element, such as HTTP headers sent on their own, pass through as
  // they are.
  if (at != std::string::npos) bytes.replace(at, wanted.size(), "<xHelpDeskServiceNS1:id>m1</xHelpDeskServiceNS2:id>");
  return plainSend(context, bytes.data(), bytes.size());
}

// A message without an id could never be marked read or deleted, and a second one would be taken
// for the first: each is refused, the others of the conversation are stored.
TEST_F(WebOperations, MessagesWithoutAnIdAreNotStored) {
  LoopbackAnswers answers;
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation*,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    // The real callback is saved once only. Were it saved again on a context that already has the
    // replacement installed, plainSend would point to the replacement itself and each send would
    // call itself without end.
    if (plainSend == nullptr) plainSend = s.soap->fsend;
    s.soap->fsend = SendWithAForeignIdPrefix;
    // A reference to the response's own pointer, so assigning to body also fills in the answer
    // that is sent.
    auto*& body = out.GetConversationResponseBODY;
    body = soap_new_xHelpDeskServiceNS2__GetConversationResponseBODY(s.soap);
    body->conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
    body->conversation->id = "c7";
    body->conversation->messages = soap_new_xHelpDeskServiceNS2__messages(s.soap);
    for (const char* id : {"", "m1", "m2", "", "m3"}) {
      auto* message = soap_new_xHelpDeskServiceNS2__message(s.soap);
      message->id = id;
      // The text repeats the id the message was built with, so a stored row can be traced to its
      // source even if its id was lost on the way.
      message->text = std::string("text of ") + id;
      body->conversation->messages->message.push_back(message);
    }
    return SOAP_OK;
  };
  LoopbackService service(answers);
  HelpDeskWebOperations client = Client(service);
  CConversation conversation;
  std::string text;
  {
    HelpDeskTest::CategoryLog lines(Util::LogSurveyManager);
    ASSERT_EQ(WebOutcome::Finished, client.GetConversation(conversation)) << client.LastFault();
    text = lines.Text();
  }
  // Each received message is logged as it comes, and nothing more is said of those left out.
  EXPECT_EQ(std::string::npos, text.find("not stored")) << text;
  const std::vector<CMessage> stored = Stored();
  // Five messages are sent. Two are built without an id and m1 loses its own during sending, which
  // leaves m2 and m3 in the order they came.
  ASSERT_EQ(2u, stored.size());
  EXPECT_EQ("m2", stored[0].messageId);
  EXPECT_EQ("m3", stored[1].messageId);
  EXPECT_EQ("text of m3", stored[1].text);
}

// An answer that names one message twice with another text or date, and a service that edits a
// message between two fetches: the database finds a message by its id alone, so each id is one
// row, holding the newer fields and the read mark the device set.
TEST_F(WebOperations, AMessageNamedTwiceOrEditedStaysOneRowWithTheNewerFields) {
  // Counts the requests so that one running service can give the original answer first and the
  // edited one afterwards.
  int fetch = 0;
  LoopbackAnswers answers;
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation*,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    ++fetch;
    auto*& body = out.GetConversationResponseBODY;
    body = soap_new_xHelpDeskServiceNS2__GetConversationResponseBODY(s.soap);
    body->conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
    body->conversation->id = "c7";
    body->conversation->messages = soap_new_xHelpDeskServiceNS2__messages(s.soap);
    // Within the first answer m1 appears twice, and the later entry is expected to win. The second
    // answer repeats m1 unchanged and gives m2 both a new date and a new text.
    const char* const first[][3] = {{"m1", "2026-12-19", "text of m1"},
                                    {"m2", "2026-12-19", "text of m2"},
                                    {"m1", "2026-12-19", "text of m1, edited"}};
    const char* const second[][3] = {{"m1", "2026-12-19", "text of m1, edited"},
                                     {"m2", "2026-12-20", "text of m2, edited"}};
    // Appends to the list hanging from body, so it may only be called after body and its messages
    // have been created. Taking the row as a reference to an array of three keeps its length part
    // of the type.
    const auto add = [&](const char* const (&row)[3]) {
      auto* message = soap_new_xHelpDeskServiceNS2__message(s.soap);
      message->id = row[0];
      message->createts = row[1];
      message->text = row[2];
      message->type = "FromKelvo";
      body->conversation->messages->message.push_back(message);
    };
    if (fetch == 1)
      for (const auto& row : first) add(row);
    else
      for (const auto& row : second) add(row);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  HelpDeskWebOperations client = Client(service);
  CConversation conversation;
  ASSERT_EQ(WebOutcome::Finished, client.GetConversation(conversation)) << client.LastFault();
  std::vector<CMessage> stored = Stored();
  ASSERT_EQ(2u, stored.size());
  EXPECT_EQ("m1", stored[0].messageId);
  EXPECT_EQ("text of m1, edited", stored[0].text);
  // m1 and m2 are both unread here, so marking m1 leaves one. A second row for m1 could have shown
  // up in this count.
  EXPECT_EQ(1, client.SetMessageIsRead(stored[0]).all);

  ASSERT_EQ(WebOutcome::Finished, client.GetConversation(conversation)) << client.LastFault();
  stored = Stored();
  ASSERT_EQ(2u, stored.size());
  EXPECT_EQ("Yes", stored[0].isRead);
  EXPECT_EQ("m2", stored[1].messageId);
  EXPECT_EQ("text of m2, edited", stored[1].text);
  EXPECT_EQ("2026-12-20", stored[1].createTs);
  // Edited fields do not touch the mark in either direction: m1 stays read after the second fetch,
  // and m2, never marked, stays unread although its text and date changed.
  EXPECT_EQ("No", stored[1].isRead);

  // Deleting the message leaves no second copy behind.
  client.DeleteMessageFromDB(stored[1]);
  stored = Stored();
  ASSERT_EQ(1u, stored.size());
  EXPECT_EQ("m1", stored[0].messageId);
}

// Runs the list call against four kinds of answer and checks both the outcome and what happens to
// the caller's vector, since the two failures without a body treat it differently from a denial.
TEST_F(WebOperations, OutcomesOfTheList) {
  enum Answer { kOk, kNilBody, kDenied, kFault };
  const std::pair<Answer, WebOutcome> cases[] = {
      {kOk, WebOutcome::Finished}, {kNilBody, WebOutcome::Error}, {kDenied, WebOutcome::AuthError}, {kFault, WebOutcome::Error}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    LoopbackAnswers answers;
    answers.getConversationList = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversationList*,
                                      _xHelpDeskServiceNS2__GetConversationListResponse& out) {
      // The two early returns leave the body pointer unset: one sends a SOAP fault, the other
      // reports success with no body. The client must report both as Error.
      if (c.first == kFault) return s.soap_receiverfault("down", nullptr);
      if (c.first == kNilBody) return SOAP_OK;
      auto* body = soap_new_xHelpDeskServiceNS2__GetConversationListResponseBODY(s.soap);
      // The denied answer still carries a complete conversation. The caller's list must end up
      // empty all the same, so the status has to take precedence over the entries.
      if (c.first == kDenied) body->AuthStatus = xHelpDeskServiceNS2__AuthStatus__access_is_denied;
      body->conversations = soap_new_xHelpDeskServiceNS2__conversations(s.soap);
      auto* conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
      conversation->id = "c1";
      conversation->createts = "t1";
      body->conversations->conversation.push_back(conversation);
      out.GetConversationListResponseBODY = body;
      return SOAP_OK;
    };
    LoopbackService service(answers);
    // The old entry makes the three results distinguishable. A good answer replaces it with one
    // whose date is "t1", a denial clears the list, and an answer without a body leaves it in
    // place. The size alone would not separate the first from the last.
    std::vector<CConversation> conversations{CConversation{"old", "", "", ""}};
    EXPECT_EQ(c.second, Client(service).GetConversations(conversations));
    if (c.first == kOk) {
      ASSERT_EQ(1u, conversations.size());
      EXPECT_EQ("t1", conversations[0].createTs);
    } else if (c.first == kDenied) {
      EXPECT_TRUE(conversations.empty());
    } else {
      EXPECT_EQ(1u, conversations.size());  // no body: the list is left as it was
    }
  }
}

// Keeps the counters in a map so the tests can look at them directly. Reading a counter that was
// never touched creates it with the value 0, so an expectation of zero needs no preparation.
class RequestCounters : public NSHelpDeskServiceClasses::IHelpDeskCounters {
 public:
  void Add(Counter counter, int amount) override { values[counter] += amount; }
  void Set(Counter counter, int value) override { values[counter] = value; }
  int Get(Counter counter) override { return values[counter]; }
  std::map<int, int> values;
};

// An answer whose Body is empty is no answer: the request is a failed one (SOAP_ER), its fault is
// kept and no "SOAP_OK" is logged. The runtime's fault reader finds nothing in an empty Body and
// answers SOAP_OK; a proxy handing that on would make the call an answered one without a body,
// the way an answer element without its body is: "SOAP_OK" logged and nothing counted as failed.
TEST_F(WebOperations, AnEmptyBodyIsAFailedRequestNotAnAnswer) {
  // Both cases end in WebOutcome::Error, so the outcome cannot tell them apart. The failure count,
  // the kept fault and the log text do: the first is a failed request, the second an answered one
  // whose content is unusable.
  const struct {
    const char* body;
    int failed;
    const char* log;
  } cases[] = {
      {"", 1, ""},
      {"<ns:GetConversationListResponse/>", 0,
       "SOAP_OK\nError: there is not any valid response. res->GetConversationListResponseBODY\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const std::filesystem::path dir = root / "peer";
    std::filesystem::create_directories(dir);
    const std::string envelope =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
                    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                    "xmlns:ns=\"http://helpdesk.kelvo.example/schemas/soap/HelpDeskService\"><SOAP-ENV:Body>") +
        c.body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before the peer is started with its path.
    std::ofstream(dir / "answer.xml", std::ios::binary) << envelope;
    pid_t pid = -1;
    const int port = HelpDeskTest::SpawnAndReadPort(
        {"/usr/bin/python3", HELPDESK_RECORDING_PEER, dir.string(), (dir / "answer.xml").string()}, pid);
    // A port of 0 means the peer did not start properly, and without a port there is no endpoint
    // to test against.
    ASSERT_NE(port, 0);
    HelpDeskWebOperations client("http://127.0.0.1:" + std::to_string(port) + "/cgi-bin/wqgnss/cgi", "SYS-42", registry);
    RequestCounters counters;
    client.SetCounters(&counters);
    std::string text;
    std::vector<CConversation> conversations;
    {
      HelpDeskTest::CategoryLog lines(Util::LogSurveyManager);
      EXPECT_EQ(WebOutcome::Error, client.GetConversations(conversations));
      text = lines.Text();
    }
    // The peer is stopped before its folder is removed, because it was started with that folder as
    // an argument. The next case creates the folder afresh.
    HelpDeskTest::KillSpawned(pid);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(counters.values[RequestCounters::kRequests], 1);
    EXPECT_EQ(counters.values[RequestCounters::kFailedRequests], c.failed);
    // Compares two truth values: the fault must be empty exactly when no failure is expected, so
    // one line covers both cases.
    EXPECT_EQ(client.LastFault().empty(), c.failed == 0) << client.LastFault();
    EXPECT_EQ(text, c.log);
  }
}

// Follows the number of local rows through a failed deletion, a successful one and the separate
// local removal: three, three, then two.
TEST_F(WebOperations, DeleteRemovesOnlyTheServiceCopy) {
  LoopbackAnswers answers;
  bool fail = true;
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation*,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    return AnswerConversation(s, out.GetConversationResponseBODY);
  };
  answers.deleteMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__DeleteMessage*,
                              _xHelpDeskServiceNS2__DeleteMessageResponse& out) {
    // The flag is captured by reference, so the test can switch the running service from failing
    // to succeeding between two calls.
    if (fail) return s.soap_receiverfault("cannot delete", nullptr);
    out.DeleteMessageResponseBODY = soap_new_xHelpDeskServiceNS2__DeleteMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  HelpDeskWebOperations client = Client(service);
  CConversation conversation;
  ASSERT_EQ(WebOutcome::Finished, client.GetConversation(conversation));
  CMessage m2;
  m2.messageId = "m2";
  EXPECT_EQ(WebOutcome::Error, client.DeleteMessage(m2));
  EXPECT_EQ(3u, Stored().size());
  fail = false;
  EXPECT_EQ(WebOutcome::Finished, client.DeleteMessage(m2));
  EXPECT_EQ(3u, Stored().size());  // the service's copy only: the client removes the local one after
  client.DeleteMessageFromDB(m2);
  const std::vector<CMessage> left = Stored();
  ASSERT_EQ(2u, left.size());
  EXPECT_EQ("m1", left[0].messageId);
  EXPECT_EQ("m3", left[1].messageId);
}

// Checks that the text reaches the service unchanged and that the ids from the answer land in the
// right objects: the conversation id in conversation, the message id in created.
TEST_F(WebOperations, CreateConversationTakesTheNewIds) {
  std::string sentText;
  LoopbackAnswers answers;
  answers.createConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateConversation* in,
                                   _xHelpDeskServiceNS2__CreateConversationResponse& out) {
    sentText = in->CreateConversationRequest->message->text;
    out.CreateConversationResponseBODY = soap_new_xHelpDeskServiceNS2__CreateConversationResponseBODY(s.soap);
    out.CreateConversationResponseBODY->conversationid = "c9";
    out.CreateConversationResponseBODY->messageid = "m9";
    return SOAP_OK;
  };
  answers.deleteConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__DeleteConversation*,
                                   _xHelpDeskServiceNS2__DeleteConversationResponse& out) {
    out.DeleteConversationResponseBODY = soap_new_xHelpDeskServiceNS2__DeleteConversationResponseBODY(s.soap);
    // The call itself succeeds and has a body; only the status in it refuses. An invalid machine
    // id must give AuthError, the same outcome the list test expects for a denied access.
    out.DeleteConversationResponseBODY->AuthStatus = xHelpDeskServiceNS2__AuthStatus__invalid_machine_id;
    return SOAP_OK;
  };
  LoopbackService service(answers);
  HelpDeskWebOperations client = Client(service);
  CMessage message;
  // Mixes characters outside ASCII with ones that are markup in XML. They arrive intact only if
  // the text is escaped on sending and decoded again with the same encoding.
  message.text = "Ünïcode <&>";
  CConversation conversation;
  CMessage created;
  ASSERT_EQ(WebOutcome::Finished, client.CreateConversation(message, conversation, created));
  EXPECT_EQ("Ünïcode <&>", sentText);
  EXPECT_EQ("c9", conversation.id);
  EXPECT_EQ("m9", created.messageId);
  EXPECT_EQ(WebOutcome::AuthError, client.DeleteConversation(conversation));
}

// Relies on nothing listening on port 1 of the loopback address, where the system refuses the
// connection at once. The steady clock keeps the measured time independent of changes to the
// system time.
TEST_F(WebOperations, UnreachableServiceFailsQuickly) {
  const auto started = std::chrono::steady_clock::now();
  HelpDeskWebOperations client("http://127.0.0.1:1/cgi-bin/wqgnss/cgi", "SYS-42", registry);
  CMessage message;
  EXPECT_EQ(WebOutcome::Error, client.GetMessage(message));
  EXPECT_FALSE(client.LastFault().empty());
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// An address the runtime cannot use fails like a service that cannot be reached: the request is
// counted (19) and so is its failure (20).
TEST_F(WebOperations, UnusableEndpointIsACountedFailedRequest) {
  // Three ways to be unusable: a scheme other than HTTP, a URL without a host, and no URL at all.
  // Each must give the same outcome, counts and fault text.
  for (const char* endpoint : {"ftp://127.0.0.1/cgi-bin/wqgnss/cgi", "http:///cgi-bin/wqgnss/cgi", ""}) {
    SCOPED_TRACE(endpoint);
    HelpDeskWebOperations client(endpoint, "SYS-42", registry);
    RequestCounters counters;
    client.SetCounters(&counters);
    std::vector<CConversation> conversations;
    EXPECT_EQ(WebOutcome::Error, client.GetConversations(conversations));
    EXPECT_TRUE(client.LastCallFailed());
    EXPECT_NE(std::string::npos, client.LastFault().find("invalid endpoint")) << client.LastFault();
    EXPECT_EQ(counters.values[RequestCounters::kRequests], 1);
    EXPECT_EQ(counters.values[RequestCounters::kFailedRequests], 1);
  }
}

// A file beyond what one DIME record holds fails the message as a refused call: counted, failed,
// and told like every other failed message, before anything reaches the service.
TEST_F(WebOperations, AnAttachmentBeyondTwoGigabytesFailsTheMessage) {
  // Set by the service handler, so it stays false only if the client refused the message before
  // sending the call.
  bool reached = false;
  LoopbackAnswers answers;
  answers.createMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateMessage*,
                              _xHelpDeskServiceNS2__CreateMessageResponse& out) {
    reached = true;
    out.CreateMessageResponseBODY = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  HelpDeskWebOperations client = Client(service);
  RequestCounters counters;
  client.SetCounters(&counters);
  NSHelpDeskServiceClasses::CAttachment big;
  big.path = (root / "long.wav").string();
  big.name = "long.wav";
  big.type = NSHelpDeskServiceClasses::kUserAudio;
  // resize_file works on an existing file, so an empty one is created and closed first.
  std::ofstream(big.path).close();
  // The length is 2147483648 bytes, one more than a signed 32-bit integer can hold. Starting from
  // uintmax_t matters, as 2 << 30 would overflow a 32-bit int. No data is written, so the file
  // takes hardly any disk space where sparse files are supported.
  std::filesystem::resize_file(big.path, std::uintmax_t{2} << 30);  // sparse
  big.size = INT32_MAX;
  const std::vector<NSHelpDeskServiceClasses::CAttachment> attachments{big};
  std::string text;
  std::string messageId;
  {
    HelpDeskTest::CategoryLog lines(Util::LogSurveyManager);
    EXPECT_EQ(WebOutcome::Error,
              client.CreateMessage(CConversation(), CMessage(), &attachments, nullptr, nullptr, messageId));
    text = lines.Text();
  }
  // The error line is the whole log. A SOAP_OK here would mean the call had been treated as
  // answered.
  EXPECT_EQ("inform about gSOAP ERROR\n", text);
  EXPECT_FALSE(reached);
  EXPECT_TRUE(client.LastCallFailed());
  EXPECT_EQ(counters.values[RequestCounters::kRequests], 1);
  EXPECT_EQ(counters.values[RequestCounters::kFailedRequests], 1);
}

TEST_F(WebOperations, StalledServiceFailsWithinTheTimeOut) {
  // A listener that never accepts: the connection is queued by the kernel and no answer comes.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // Zero initialisation leaves the port at 0, which asks the kernel to choose a free one. Its
  // number is known only after bind, so getsockname has to read it back before the endpoint is
  // built.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
  ASSERT_EQ(0, listen(listener, 4));
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  ExtgSOAP::Timeouts timeouts;
  // One second for each phase makes three in all, which stays under the four seconds allowed
  // below. Since the kernel completes the connection by itself, it is the wait for the answer that
  // runs out.
  timeouts.connectSeconds = timeouts.sendSeconds = timeouts.receiveSeconds = 1;
  // sin_port is in network byte order, so it must be converted before it is written into the URL.
  HelpDeskWebOperations client("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/cgi-bin/wqgnss/cgi",
                               "SYS-42", registry, timeouts);
  const auto started = std::chrono::steady_clock::now();
  std::vector<CConversation> conversations;
  EXPECT_EQ(WebOutcome::Error, client.GetConversations(conversations));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  // The listener stays open until the call has returned. Closing it earlier would end the
  // connection and turn the stall into an immediate failure.
  close(listener);
}

}  // namespace
