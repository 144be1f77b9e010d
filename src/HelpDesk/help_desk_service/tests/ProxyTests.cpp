// The help-desk proxy against the generated service on loopback: every operation's round trip,
// nil bodies, faults, a stalled and a closed server, an unreachable port, and the endpoint rules.

#include "HelpDesk/help_desk_service/HelpDeskProxy.h"
#include "HelpDesk/help_desk_service/HelpDeskServiceProxy.h"
#include "LoopbackService.h"

#include "Soap/SoapCleanup.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <type_traits>
#include <utility>

namespace {

using namespace cppHelpDeskServiceNS;
using HelpDeskTest::LoopbackAnswers;
using HelpDeskTest::LoopbackService;

const char* const kPrefix = "http://helpdesk.kelvo.example/HelpDeskService?action=";

xHelpDeskServiceNS2__HelpDeskService* Identity(soap* context, const char* machine) {
  auto* identity = soap_new_xHelpDeskServiceNS2__HelpDeskService(context);
  identity->machineid = machine;
  return identity;
}

class Proxy : public ::testing::Test {
 protected:
  void TearDown() override { ExtgSOAP::SoapCleanup(proxy.soap); }
  HelpDeskProxy proxy;
};

TEST_F(Proxy, EveryOperationMakesItsRoundTrip) {
  std::string seenMachine, seenConversation, seenMessageText, seenCommunity;
  LoopbackAnswers answers;
  answers.getConversationList = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversationList* in,
                                    _xHelpDeskServiceNS2__GetConversationListResponse& out) {
    seenMachine = in->GetConversationListRequest->HelpDeskService->machineid;
    auto* body = soap_new_xHelpDeskServiceNS2__GetConversationListResponseBODY(s.soap);
    body->conversations = soap_new_xHelpDeskServiceNS2__conversations(s.soap);
    for (const char* id : {"c1", "c2"}) {
      auto* conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
      conversation->id = id;
      conversation->subject = std::string("About ") + id;
      body->conversations->conversation.push_back(conversation);
    }
    out.GetConversationListResponseBODY = body;
    return SOAP_OK;
  };
  answers.getConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetConversation* in,
                                _xHelpDeskServiceNS2__GetConversationResponse& out) {
    seenConversation = in->GetConversationRequest->conversationid;
    auto* body = soap_new_xHelpDeskServiceNS2__GetConversationResponseBODY(s.soap);
    body->conversation = soap_new_xHelpDeskServiceNS2__conversation(s.soap);
    body->conversation->messages = soap_new_xHelpDeskServiceNS2__messages(s.soap);
    auto* message = soap_new_xHelpDeskServiceNS2__message(s.soap);
    message->text = "Hello <&> world";
    message->owner = soap_new_xHelpDeskServiceNS2__user(s.soap);
    message->owner->firstname = "Ada";
    body->conversation->messages->message.push_back(message);
    out.GetConversationResponseBODY = body;
    return SOAP_OK;
  };
  answers.createConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateConversation* in,
                                   _xHelpDeskServiceNS2__CreateConversationResponse& out) {
    seenMessageText = in->CreateConversationRequest->message->text;
    auto* body = soap_new_xHelpDeskServiceNS2__CreateConversationResponseBODY(s.soap);
    body->conversationid = "c9";
    body->messageid = "m9";
    out.CreateConversationResponseBODY = body;
    return SOAP_OK;
  };
  answers.deleteConversation = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__DeleteConversation* in,
                                   _xHelpDeskServiceNS2__DeleteConversationResponse& out) {
    out.DeleteConversationResponseBODY = soap_new_xHelpDeskServiceNS2__DeleteConversationResponseBODY(s.soap);
    out.DeleteConversationResponseBODY->ActionResult = xHelpDeskServiceNS2__ActionResult__error;
    return SOAP_OK;
  };
  answers.getMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetMessage* in,
                           _xHelpDeskServiceNS2__GetMessageResponse& out) {
    out.GetMessageResponseBODY = soap_new_xHelpDeskServiceNS2__GetMessageResponseBODY(s.soap);
    out.GetMessageResponseBODY->AuthStatus = xHelpDeskServiceNS2__AuthStatus__invalid_machine_id;
    out.GetMessageResponseBODY->conversationid = in->GetMessageRequest->messageid + "-conv";
    return SOAP_OK;
  };
  answers.createMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateMessage* in,
                              _xHelpDeskServiceNS2__CreateMessageResponse& out) {
    seenCommunity = in->CreateMessageRequest->communitysend + "/" + in->CreateMessageRequest->communityreceive;
    out.CreateMessageResponseBODY = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(s.soap);
    out.CreateMessageResponseBODY->messageid = "m10";
    return SOAP_OK;
  };
  answers.deleteMessage = [&](HelpDeskServiceService& s, _xHelpDeskServiceNS2__DeleteMessage* in,
                              _xHelpDeskServiceNS2__DeleteMessageResponse& out) {
    out.DeleteMessageResponseBODY = soap_new_xHelpDeskServiceNS2__DeleteMessageResponseBODY(s.soap);
    out.DeleteMessageResponseBODY->conversationid = in->DeleteMessageRequest->messageid;
    return SOAP_OK;
  };
  LoopbackService service(answers);
  ASSERT_TRUE(proxy.SetEndpoint(service.Endpoint()));
  soap* c = proxy.soap;

  auto* list = soap_new__xHelpDeskServiceNS2__GetConversationList(c);
  list->GetConversationListRequest = soap_new_xHelpDeskServiceNS2__GetConversationListRequest(c);
  list->GetConversationListRequest->HelpDeskService = Identity(c, "NAND-1234");
  _xHelpDeskServiceNS2__GetConversationListResponse listAnswer;
  ASSERT_EQ(proxy.GetConversationList(list, &listAnswer), SOAP_OK) << ExtgSOAP::FaultText(c);
  EXPECT_EQ(seenMachine, "NAND-1234");
  ASSERT_NE(listAnswer.GetConversationListResponseBODY, nullptr);
  ASSERT_NE(listAnswer.GetConversationListResponseBODY->conversations, nullptr);
  ASSERT_EQ(listAnswer.GetConversationListResponseBODY->conversations->conversation.size(), 2u);
  EXPECT_EQ(listAnswer.GetConversationListResponseBODY->conversations->conversation[1]->subject, "About c2");
  EXPECT_EQ(service.LastAction(), std::string(kPrefix) + "GetConversationList");

  auto* get = soap_new__xHelpDeskServiceNS2__GetConversation(c);
  get->GetConversationRequest = soap_new_xHelpDeskServiceNS2__GetConversationRequest(c);
  get->GetConversationRequest->HelpDeskService = Identity(c, "x");
  get->GetConversationRequest->conversationid = "0";
  _xHelpDeskServiceNS2__GetConversationResponse getAnswer;
  ASSERT_EQ(proxy.GetConversation(get, &getAnswer), SOAP_OK);
  EXPECT_EQ(seenConversation, "0");
  const auto* message = getAnswer.GetConversationResponseBODY->conversation->messages->message.at(0);
  EXPECT_EQ(message->text, "Hello <&> world");
  EXPECT_EQ(message->owner->firstname, "Ada");

  auto* create = soap_new__xHelpDeskServiceNS2__CreateConversation(c);
  create->CreateConversationRequest = soap_new_xHelpDeskServiceNS2__CreateConversationRequest(c);
  create->CreateConversationRequest->HelpDeskService = Identity(c, "x");
  create->CreateConversationRequest->message = soap_new_xHelpDeskServiceNS2__message(c);
  create->CreateConversationRequest->message->text = "First words";
  _xHelpDeskServiceNS2__CreateConversationResponse createAnswer;
  ASSERT_EQ(proxy.CreateConversation(create, &createAnswer), SOAP_OK);
  EXPECT_EQ(seenMessageText, "First words");
  EXPECT_EQ(createAnswer.CreateConversationResponseBODY->conversationid, "c9");
  EXPECT_EQ(createAnswer.CreateConversationResponseBODY->messageid, "m9");

  auto* remove = soap_new__xHelpDeskServiceNS2__DeleteConversation(c);
  remove->DeleteConversationRequest = soap_new_xHelpDeskServiceNS2__DeleteConversationRequest(c);
  remove->DeleteConversationRequest->conversationid = "c9";
  _xHelpDeskServiceNS2__DeleteConversationResponse removeAnswer;
  ASSERT_EQ(proxy.DeleteConversation(remove, &removeAnswer), SOAP_OK);
  EXPECT_EQ(removeAnswer.DeleteConversationResponseBODY->ActionResult, xHelpDeskServiceNS2__ActionResult__error);

  auto* read = soap_new__xHelpDeskServiceNS2__GetMessage(c);
  read->GetMessageRequest = soap_new_xHelpDeskServiceNS2__GetMessageRequest(c);
  read->GetMessageRequest->messageid = "m1";
  _xHelpDeskServiceNS2__GetMessageResponse readAnswer;
  ASSERT_EQ(proxy.GetMessage(read, &readAnswer), SOAP_OK);
  EXPECT_EQ(readAnswer.GetMessageResponseBODY->AuthStatus, xHelpDeskServiceNS2__AuthStatus__invalid_machine_id);
  EXPECT_EQ(readAnswer.GetMessageResponseBODY->conversationid, "m1-conv");
  EXPECT_EQ(readAnswer.GetMessageResponseBODY->message, nullptr);  // sent nil, read as null

  auto* post = soap_new__xHelpDeskServiceNS2__CreateMessage(c);
  post->CreateMessageRequest = soap_new_xHelpDeskServiceNS2__CreateMessageRequest(c);
  post->CreateMessageRequest->communitysend = "Yes";
  post->CreateMessageRequest->communityreceive = "No";
  _xHelpDeskServiceNS2__CreateMessageResponse postAnswer;
  ASSERT_EQ(proxy.CreateMessage(post, &postAnswer), SOAP_OK);
  EXPECT_EQ(seenCommunity, "Yes/No");
  EXPECT_EQ(postAnswer.CreateMessageResponseBODY->messageid, "m10");

  auto* drop = soap_new__xHelpDeskServiceNS2__DeleteMessage(c);
  drop->DeleteMessageRequest = soap_new_xHelpDeskServiceNS2__DeleteMessageRequest(c);
  drop->DeleteMessageRequest->messageid = "m10";
  _xHelpDeskServiceNS2__DeleteMessageResponse dropAnswer;
  // An explicit action is sent unchanged and not remembered.
  ASSERT_EQ(proxy.DeleteMessage(nullptr, "urn:custom", drop, &dropAnswer), SOAP_OK);
  EXPECT_EQ(service.LastAction(), "urn:custom");
  EXPECT_EQ(dropAnswer.DeleteMessageResponseBODY->conversationid, "m10");
  EXPECT_EQ(service.LastPath(), "/cgi-bin/wqgnss/cgi");
  EXPECT_STREQ(proxy.soap_endpoint, service.Endpoint().c_str());  // the endpoint stays
}

TEST_F(Proxy, NilBodiesTravelBothWays) {
  bool requestWasNull = false;
  LoopbackAnswers answers;
  answers.getConversationList = [&](HelpDeskServiceService&, _xHelpDeskServiceNS2__GetConversationList* in,
                                    _xHelpDeskServiceNS2__GetConversationListResponse& out) {
    requestWasNull = in->GetConversationListRequest == nullptr;
    out.GetConversationListResponseBODY = nullptr;
    return SOAP_OK;
  };
  LoopbackService service(answers);
  ASSERT_TRUE(proxy.SetEndpoint(service.Endpoint()));
  auto* list = soap_new__xHelpDeskServiceNS2__GetConversationList(proxy.soap);
  _xHelpDeskServiceNS2__GetConversationListResponse answer;
  ASSERT_EQ(proxy.GetConversationList(list, &answer), SOAP_OK);
  EXPECT_TRUE(requestWasNull);
  EXPECT_EQ(answer.GetConversationListResponseBODY, nullptr);
}

TEST_F(Proxy, FaultGivesAnErrorAndItsText) {
  LoopbackAnswers answers;
  answers.getMessage = [](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetMessage*,
                          _xHelpDeskServiceNS2__GetMessageResponse&) {
    return s.soap_senderfault("Unknown device", "<reason>not registered</reason>");
  };
  LoopbackService service(answers);
  ASSERT_TRUE(proxy.SetEndpoint(service.Endpoint()));
  auto* read = soap_new__xHelpDeskServiceNS2__GetMessage(proxy.soap);
  _xHelpDeskServiceNS2__GetMessageResponse answer;
  EXPECT_NE(proxy.GetMessage(read, &answer), SOAP_OK);
  EXPECT_STREQ(soap_fault_string(proxy.soap), "Unknown device");
  EXPECT_NE(ExtgSOAP::FaultText(proxy.soap).find("not registered"), std::string::npos);
  EXPECT_EQ(answer.GetMessageResponseBODY, nullptr);
}

// The help-desk client's own proxy overrides the full overload; the short one must reach it.
class OverridingProxy : public HelpDeskProxy {
 public:
  int GetMessage(const char* endpoint, const char* action, _xHelpDeskServiceNS2__GetMessage* request,
                 _xHelpDeskServiceNS2__GetMessageResponse* response) override {
    ++fullCalls;
    return HelpDeskProxy::GetMessage(endpoint, action, request, response);
  }
  using HelpDeskProxy::GetMessage;
  int fullCalls = 0;
};

TEST(ProxyOverload, ShortOverloadRunsTheDerivedFullOverload) {
  LoopbackAnswers answers;
  answers.getMessage = [](HelpDeskServiceService& s, _xHelpDeskServiceNS2__GetMessage*,
                          _xHelpDeskServiceNS2__GetMessageResponse& out) {
    out.GetMessageResponseBODY = soap_new_xHelpDeskServiceNS2__GetMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  OverridingProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(service.Endpoint()));
  _xHelpDeskServiceNS2__GetMessageResponse answer;
  EXPECT_EQ(proxy.GetMessage(soap_new__xHelpDeskServiceNS2__GetMessage(proxy.soap), &answer), SOAP_OK);
  EXPECT_EQ(proxy.fullCalls, 1);
  EXPECT_NE(answer.GetMessageResponseBODY, nullptr);
  ExtgSOAP::SoapCleanup(proxy.soap);
}

// The streaming proxy's own short CreateMessage goes on through the generated short form, so a
// full form that a class derived from it overrides is the one that runs.
class OverridingStreamingProxy : public ExtgSOAP::HelpDeskServiceProxy {
 public:
  int CreateMessage(const char* endpoint, const char* action, _xHelpDeskServiceNS2__CreateMessage* request,
                    _xHelpDeskServiceNS2__CreateMessageResponse* response) override {
    ++fullCalls;
    return ExtgSOAP::HelpDeskServiceProxy::CreateMessage(endpoint, action, request, response);
  }
  using ExtgSOAP::HelpDeskServiceProxy::CreateMessage;
  int fullCalls = 0;
};

TEST(ProxyOverload, TheStreamingShortCreateMessageRunsTheDerivedFullOverload) {
  LoopbackAnswers answers;
  answers.createMessage = [](HelpDeskServiceService& s, _xHelpDeskServiceNS2__CreateMessage*,
                             _xHelpDeskServiceNS2__CreateMessageResponse& out) {
    out.CreateMessageResponseBODY = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(s.soap);
    return SOAP_OK;
  };
  LoopbackService service(answers);
  OverridingStreamingProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(service.Endpoint()));
  _xHelpDeskServiceNS2__CreateMessageResponse answer;
  EXPECT_EQ(proxy.CreateMessage(soap_new__xHelpDeskServiceNS2__CreateMessage(proxy.soap), &answer), SOAP_OK);
  EXPECT_EQ(proxy.fullCalls, 1);
  EXPECT_NE(answer.CreateMessageResponseBODY, nullptr);
  ExtgSOAP::SoapCleanup(proxy.soap);
}

// The proxy cannot be copied; its header and fault are handed out read-only.
static_assert(!std::is_copy_constructible_v<HelpDeskServiceProxy> && !std::is_copy_assignable_v<HelpDeskServiceProxy>,
              "a proxy is not copied");
static_assert(std::is_same_v<decltype(std::declval<HelpDeskServiceProxy&>().soap_fault()), const SOAP_ENV__Fault*>,
              "the fault is read-only");
static_assert(std::is_same_v<decltype(std::declval<HelpDeskServiceProxy&>().soap_header()), const SOAP_ENV__Header*>,
              "the header is read-only");

// A proxy on a context it is given speaks with the default modes, whatever the context held, and
// leaves the context to its owner; one on its own context frees the context and nothing more:
// what the context still holds is its user's to empty first (destroy(), or soap_destroy and
// soap_end), as the help-desk client does after every call.
TEST(ProxyContext, AGivenContextGetsTheDefaultModesAndOutlivesTheProxy) {
  soap* context = soap_new();
  soap_set_mode(context, SOAP_XML_STRICT | SOAP_XML_NIL | SOAP_C_NILSTRING);
  {
    HelpDeskServiceProxy proxy(context);
    EXPECT_EQ(context->imode, static_cast<soap_mode>(SOAP_IO_DEFAULT));
    EXPECT_EQ(context->omode, static_cast<soap_mode>(SOAP_IO_DEFAULT));
    EXPECT_EQ(proxy.soap_endpoint, nullptr);
    EXPECT_FALSE(proxy.soap_own);
  }
  // Still the caller's: an object can be made in it and the namespaces the proxy set are there.
  ASSERT_NE(soap_new_xHelpDeskServiceNS2__user(context), nullptr);
  EXPECT_NE(context->namespaces, nullptr);
  soap_destroy(context);
  soap_end(context);
  soap_free(context);

  static int deletions;
  deletions = 0;
  const auto count = [](soap*, soap_clist*) {
    ++deletions;
    return SOAP_OK;
  };
  {
    HelpDeskServiceProxy owning;
    EXPECT_TRUE(owning.soap_own);
    soap_clist* record = soap_link(owning.soap, SOAP_TYPE_cppHelpDeskServiceNS_xHelpDeskServiceNS2__message, -1, count);
    ASSERT_NE(record, nullptr);
    record->ptr = &deletions;
  }
  EXPECT_EQ(deletions, 0) << "freeing the context emptied it";
  {
    HelpDeskServiceProxy owning;
    soap_clist* record = soap_link(owning.soap, SOAP_TYPE_cppHelpDeskServiceNS_xHelpDeskServiceNS2__message, -1, count);
    ASSERT_NE(record, nullptr);
    record->ptr = &deletions;
    owning.destroy();
  }
  EXPECT_EQ(deletions, 1);
}

// A server that accepts and then either says nothing or hangs up at once.
class RawServer {
 public:
  explicit RawServer(bool hangUp) : hangUp_(hangUp) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 1);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      pollfd p[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (::poll(p, 2, 10000) <= 0 || (p[0].revents & POLLIN) == 0) return;
      const int client = ::accept(fd_, nullptr, nullptr);
      if (!hangUp_) {
        pollfd q{wake_[0], POLLIN, 0};
        ::poll(&q, 1, 10000);  // until the test is done
      }
      ::close(client);
    });
  }
  ~RawServer() {
    char c = 0;
    (void)::write(wake_[1], &c, 1);
    thread_.join();
    ::close(fd_);
    ::close(wake_[0]);
    ::close(wake_[1]);
  }
  std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cgi-bin/wqgnss/cgi"; }

 private:
  bool hangUp_;
  int fd_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};
  bool pipeOk_ = ::pipe(wake_) == 0;
  std::thread thread_;
};

TEST(ProxyTransport, StalledClosedAndUnreachableServersEndTheCallWithAnError) {
  ExtgSOAP::Timeouts quick;
  quick.receiveSeconds = -200000;  // 200 ms
  {
    RawServer stalled(false);
    HelpDeskProxy proxy(quick);
    ASSERT_TRUE(proxy.SetEndpoint(stalled.Endpoint()));
    _xHelpDeskServiceNS2__GetMessageResponse answer;
    EXPECT_NE(proxy.GetMessage(soap_new__xHelpDeskServiceNS2__GetMessage(proxy.soap), &answer), SOAP_OK);
    ExtgSOAP::SoapCleanup(proxy.soap);
  }
  {
    RawServer closing(true);
    HelpDeskProxy proxy(quick);
    ASSERT_TRUE(proxy.SetEndpoint(closing.Endpoint()));
    _xHelpDeskServiceNS2__GetMessageResponse answer;
    EXPECT_NE(proxy.GetMessage(soap_new__xHelpDeskServiceNS2__GetMessage(proxy.soap), &answer), SOAP_OK);
    ExtgSOAP::SoapCleanup(proxy.soap);
  }
  int port;
  {
    RawServer gone(true);
    port = std::stoi(gone.Endpoint().substr(17));
  }
  HelpDeskProxy proxy(quick);
  ASSERT_TRUE(proxy.SetEndpoint("http://127.0.0.1:" + std::to_string(port) + "/cgi-bin/wqgnss/cgi"));
  _xHelpDeskServiceNS2__GetMessageResponse answer;
  EXPECT_EQ(proxy.GetMessage(soap_new__xHelpDeskServiceNS2__GetMessage(proxy.soap), &answer), SOAP_TCP_ERROR);
  ExtgSOAP::SoapCleanup(proxy.soap);
}

TEST(ProxyEndpoint, AcceptsHttpAndHttpsOnly) {
  HelpDeskProxy proxy;
  EXPECT_TRUE(proxy.SetEndpoint("https://helpdesk.kelvo.example/cgi-bin/wqgnss/cgi"));
  EXPECT_STREQ(proxy.soap_endpoint, "https://helpdesk.kelvo.example/cgi-bin/wqgnss/cgi");
  EXPECT_FALSE(proxy.SetEndpoint("ftp://helpdesk.kelvo.example/"));
  EXPECT_EQ(proxy.GetEndpoint(), "https://helpdesk.kelvo.example/cgi-bin/wqgnss/cgi");
  EXPECT_GT(proxy.soap->connect_timeout, 0);
  EXPECT_GT(proxy.soap->recv_timeout, 0);
  EXPECT_GT(proxy.soap->send_timeout, 0);
}

}  // namespace
