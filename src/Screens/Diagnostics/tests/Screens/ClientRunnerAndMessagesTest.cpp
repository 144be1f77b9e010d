// The test client screen's caption against a loopback server, the exception texts, and the test
// runner's requests against a loopback HTTP responder.

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Controllers/MainControllerServices.h"
#include "DeviceManager/WQKP4PortManager.h"
#include "DiagnosticsScreensFixture.h"
#include "GuiKit/Core/CGUIException.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Screens/Bases/ExceptionMessages.h"
#include "Diagnostics/NetworkClients/KP4TestClientService.h"
#include "Screens/Diagnostics/Screens/CKP4TestClientScreen.h"
#include "Screens/Diagnostics/TestRunner/FileTransferTrial.h"
#include "Screens/Diagnostics/TestRunner/TestRunnerScreen.h"
#include "Support/WaitFor.h"
#include "Utils/NetworkClients/KP4TestClient.h"
#include "Utils/Text/TextConversion.h"

using namespace Diagnostics;

// The libcurl calls of the runner's transfers, in order, recorded while `recording` is set; every
// call goes on to libcurl itself.
namespace CurlCalls {
std::mutex lock;
bool recording = false;
std::vector<std::string> calls;

void Note(const char* call) {
  std::lock_guard<std::mutex> guard(lock);
  if (recording) calls.emplace_back(call);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

std::vector<std::string> During(const std::function<void()>& action) {
  {
    std::lock_guard<std::mutex> guard(lock);
    calls.clear();
    recording = true;
  }
  action();
  std::lock_guard<std::mutex> guard(lock);
  recording = false;
  return calls;
}
}  // namespace CurlCalls

extern "C" {
CURLcode curl_global_init(long flags) {
  CurlCalls::Note(flags == CURL_GLOBAL_ALL ? "global init all" : "global init");
  static const auto next = CurlCalls::Next<CURLcode (*)(long)>("curl_global_init");
  return next(flags);
}
void curl_global_cleanup(void) {
  CurlCalls::Note("global cleanup");
  static const auto next = CurlCalls::Next<void (*)(void)>("curl_global_cleanup");
  next();
}
CURL* curl_easy_init(void) {
  CurlCalls::Note("easy init");
  static const auto next = CurlCalls::Next<CURL* (*)(void)>("curl_easy_init");
  return next();
}
void curl_easy_cleanup(CURL* handle) {
  CurlCalls::Note("easy cleanup");
  static const auto next = CurlCalls::Next<void (*)(CURL*)>("curl_easy_cleanup");
  next(handle);
}
}

namespace {

int Listen(int* port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener, 2);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  *port = ntohs(address.sin_port);
  return listener;
}

int AcceptWithin(int listener, int ms) {
  pollfd wait{listener, POLLIN, 0};
  return ::poll(&wait, 1, ms) == 1 ? ::accept(listener, nullptr, nullptr) : -1;
}

class ClientScreenTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    NetworkClients::KP4TestClientService::Environment environment;
    environment.ports = [this] { return &ports_; };
    environment.setting = [](const std::string& id) { return Settings::GetObjectById(id)->GetValue(); };
    environment.dataFilePath = [this] { return std::filesystem::path(ResultsFile()).wstring(); };
    service_ = std::make_unique<NetworkClients::KP4TestClientService>(client_, environment);
    CKP4TestClientScreen::SetService(service_.get());
  }
  void TearDown() override {
    service_->Stop();
    DiagnosticsScreensTest::TearDown();
    CKP4TestClientScreen::SetService(nullptr);
  }
  std::wstring Caption() { return dynamic_cast<CKP4LocalTestScreenBase*>(Current())->GetStartButton()->GetCaption().ToWide(); }

  WQKP4PortManager ports_;
  NetworkClients::KP4TestClient client_;
  std::unique_ptr<NetworkClients::KP4TestClientService> service_;
};

using NetworkClients::KP4TestClientService;

TEST_F(ClientScreenTest, TheCaptionFollowsTheConnection) {
  Show(81);
  EXPECT_EQ(Caption(), L"Start Test Client");
  // Opened without a saved focus, the screen's focus is the window navigation's choice, which
  // not the action button; a closing message box asks the screen the same.
  CGUIObject* focused = CGUIFocus::GetFocussedObject();
  CKP4ButtonControl* action = dynamic_cast<CKP4LocalTestScreenBase*>(Current())->GetStartButton();
  ASSERT_NE(focused, nullptr);
  EXPECT_FALSE(focused == action || focused->IsDescendantOf(action));
  CGUIFocus::SetFocussedObject(nullptr);
  ASSERT_TRUE(Current()->FocusFirst());
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), focused);
  CGUIFocus::SetFocussedObject(nullptr);
  ASSERT_TRUE(Current()->CKP4BaseScreen::FocusFirst());
  EXPECT_EQ(CGUIFocus::GetFocussedObject(), focused);
  Run(dynamic_cast<CKP4LocalTestScreenBase*>(Current())->GetStartButton()->GetCommand());
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"Can not connect to the Test Server.") << "the default address names no server";
  EXPECT_EQ(Caption(), L"Start Test Client");

  int port = 0;
  const int listener = Listen(&port);
  Settings::SetValueTextById("Stng/Communication/NetworkServices/test_client/settings/IPAddress", L"127.0.0.1", 0);
  Settings::SetValueTextById("Stng/Communication/NetworkServices/test_client/settings/TCPport", std::to_wstring(port), 0);
  Run(dynamic_cast<CKP4LocalTestScreenBase*>(Current())->GetStartButton()->GetCommand());
  const int peer = AcceptWithin(listener, 10000);
  ASSERT_GE(peer, 0);
  EXPECT_EQ(Caption(), L"Stop Test Client");
  EXPECT_EQ(dynamic_cast<CKP4LocalTestScreenBase*>(Current())->GetLockControl(), nullptr) << "the wait box is gone";
  Show(kHome);
  Show(81);
  EXPECT_EQ(Caption(), L"Stop Test Client") << "leaving the screen kept the client running";
  ::send(peer, "CloseConnection?\r\n", 18, MSG_NOSIGNAL);
  // The worker posts the change; the GUI loop runs it.
  EXPECT_TRUE(TestSupport::WaitFor([&] {
    RunUntilIdle();
    return Caption() == L"Start Test Client";
  }));
  ::close(peer);
  ::close(listener);
}

TEST_F(ClientScreenTest, ACaptionPostedForAClosedScreenIsSkipped) {
  int port = 0;
  const int listener = Listen(&port);
  Settings::SetValueTextById("Stng/Communication/NetworkServices/test_client/settings/IPAddress", L"127.0.0.1", 0);
  Settings::SetValueTextById("Stng/Communication/NetworkServices/test_client/settings/TCPport", std::to_wstring(port), 0);
  Show(81);
  ASSERT_TRUE(service_->Start());
  Show(kHome);  // the screen is destroyed while its caption change waits in the queue
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), kHome);
  ::close(listener);
}

class MessagesTest : public DiagnosticsScreensTest {};

TEST_F(MessagesTest, ExceptionTexts) {
  // The run-time type's readable name, not the compiler's encoding of it.
  ShowStdExceptionMessage(std::runtime_error("disk full"), L"Save");
  EXPECT_EQ(MessageText(), L"Save std::runtime_error:\ndisk full");
  ShowStdExceptionMessage(std::out_of_range("index"), L"Read");
  EXPECT_EQ(MessageText(), L"Read std::out_of_range:\nindex");
  ShowExceptionMessage(L"Opening the map");
  EXPECT_EQ(MessageText(), L"Opening the map exception:\n");
  ShowGuiExceptionMessage(CGUIException(eC_String(L"no image")), L"Draw");
  EXPECT_EQ(MessageText(), L"Draw GUILIANI exception:\nno image");
  ShowSehExceptionMessage(L"Worker");
  EXPECT_EQ(MessageText().rfind(L"Worker SEH:\nExceptionCode = ", 0), 0u);
}

// The standard form is called by its own name only.
template <class E, class = void>
struct PlainFormTakesAnException : std::false_type {};
template <class E>
struct PlainFormTakesAnException<E, std::void_t<decltype(ShowExceptionMessage(std::declval<const E&>(), L""))>>
    : std::true_type {};
static_assert(!PlainFormTakesAnException<std::exception>::value, "the plain form takes a place only");

TEST(ExceptionFormatTest, TheTranslatedFormatIsFormattedAsItIs) {
  const std::runtime_error error("boom");
  EXPECT_EQ(FormatExceptionText(L"%1% %2%:\n%3%", error, L"Load"), L"Load std::runtime_error:\nboom");
  EXPECT_EQ(FormatExceptionText(L"%2% in %1%: %3%", error, L"Load"), L"std::runtime_error in Load: boom");
  // No other template stands in for one that cannot be formatted.
  for (const wchar_t* format : {L"%4%", L"100% %1%", L"%1%"})
    EXPECT_ANY_THROW(FormatExceptionText(format, error, L"Load")) << format;
}

// One HTTP exchange on loopback: the request as received, a fixed answer.
class HttpResponder {
 public:
  explicit HttpResponder(std::string answer) : answer_(std::move(answer)) {
    listener_ = Listen(&port_);
    thread_ = std::thread([this] {
      const int peer = AcceptWithin(listener_, 10000);
      if (peer < 0) return;
      char buffer[8192];
      while (true) {
        const std::size_t headerEnd = request_.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
          const std::size_t at = request_.find("Content-Length: ");
          const std::size_t length = at == std::string::npos ? 0 : std::stoul(request_.substr(at + 16));
          if (request_.size() >= headerEnd + 4 + length) break;
        }
        const ssize_t count = ::recv(peer, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        request_.append(buffer, static_cast<std::size_t>(count));
      }
      const std::string reply = "HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(answer_.size()) +
                                "\r\nConnection: close\r\n\r\n" + answer_;
      ::send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(peer);
    });
  }
  ~HttpResponder() {
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
  }
  int Port() const { return port_; }
  std::string Request() {
    if (thread_.joinable()) thread_.join();
    return request_;
  }

 private:
  std::string answer_;
  int listener_ = -1;
  int port_ = 0;
  std::string request_;
  std::thread thread_;
};

class RunnerTest : public DiagnosticsScreensTest {
 protected:
  TestRunnerScreen* Runner() { return dynamic_cast<TestRunnerScreen*>(Current()); }
};

TEST_F(RunnerTest, UploadPostsTheTraceFile) {
  std::ofstream(root_ + "/data/YQ_TRACE.txt", std::ios::binary) << "line 1\nline 2\n";
  HttpResponder server("");
  TestRunnerScreen::SetTransferPort(server.Port());
  Settings::SetValueTextById("Stng/RemoteControl/Research/SessionID", L"Run 7", 0);
  Show(408);
  ASSERT_NE(Runner(), nullptr);
  Run(Runner()->GetSendFileButton()->GetCommand());
  const std::string request = server.Request();
  EXPECT_EQ(request.rfind("POST /yq/file_transfer_test/save/Run%207/ HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("Content-Length: 14\r\n"), std::string::npos);
  EXPECT_EQ(request.substr(request.size() - 14), "line 1\nline 2\n");
  EXPECT_EQ(request.find("User-Agent"), std::string::npos);
}

TEST_F(RunnerTest, DownloadWritesWhateverTheServerAnswers) {
  std::ofstream(root_ + "/data/http_get.bin") << "old content that is longer";
  HttpResponder server("not found");
  TestRunnerScreen::SetTransferPort(server.Port());
  Settings::SetValueTextById("Stng/RemoteControl/Research/SessionID", L"S", 0);
  Settings::SetValueTextById("Stng/RemoteControl/Research/FileID", L"a?b#c", 0);
  Show(408);
  Run(Runner()->GetGetFileButton()->GetCommand());
  // The transfer is over when the command returns: it ran on this (the GUI) thread.
  EXPECT_EQ(ReadWhole(root_ + "/data/http_get.bin"), "not found");
  const std::string request = server.Request();
  EXPECT_EQ(request.rfind("GET /yq/file_transfer_test/get/S/a%3Fb%23c/ HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("User-Agent: libcurl-agent/1.0\r\n"), std::string::npos);
}

// Each transfer sets libcurl's globals up and cleans them up again around its handle; a file
// that cannot be opened leaves libcurl alone.
TEST_F(RunnerTest, EachTransferSetsUpAndCleansUpLibcurlsGlobals) {
  const std::vector<std::string> transfer{"global init all", "easy init", "easy cleanup", "global cleanup"};
  std::ofstream(root_ + "/data/YQ_TRACE.txt", std::ios::binary) << "x";
  Show(408);
  for (int round = 0; round < 2; ++round) {
    HttpResponder upload("");
    TestRunnerScreen::SetTransferPort(upload.Port());
    EXPECT_EQ(CurlCalls::During([&] { Run(Runner()->GetSendFileButton()->GetCommand()); }), transfer);
    EXPECT_NE(upload.Request().find("POST "), std::string::npos) << "the transfer still runs in round " << round;
    HttpResponder download("body");
    TestRunnerScreen::SetTransferPort(download.Port());
    EXPECT_EQ(CurlCalls::During([&] { Run(Runner()->GetGetFileButton()->GetCommand()); }), transfer);
    EXPECT_EQ(ReadWhole(root_ + "/data/http_get.bin"), "body");
  }
  std::remove((root_ + "/data/YQ_TRACE.txt").c_str());
  EXPECT_TRUE(CurlCalls::During([&] { Run(Runner()->GetSendFileButton()->GetCommand()); }).empty());
}

TEST_F(RunnerTest, IdsGoIntoThePathAsTheyStandAndAnInactiveChannelSendsNothing) {
  std::ofstream(root_ + "/data/YQ_TRACE.txt", std::ios::binary) << "x";
  Settings::SetValueTextById("Stng/RemoteControl/Research/SessionID", L"../admin", 0);
  HttpResponder server("");
  TestRunnerScreen::SetTransferPort(server.Port());
  Show(408);
  Run(Runner()->GetSendFileButton()->GetCommand());
  EXPECT_FALSE(MessageShown()) << "an id is not refused";
  EXPECT_TRUE(Runner()->GetSendButton()->GetInnerButton()->IsGrayedOut() || Runner()->GetSendButton()->IsGrayedOut())
      << "no remote control";
  std::vector<std::string> sent;
  TestRunnerScreen::SetMessageChannel({[] { return true; }, [&](const std::string& text) {
                                         sent.push_back(text);
                                         return true;
                                       }});
  Settings::SetValueTextById("Stng/RemoteControl/Research/OutcomeMssage", L"grüß", 0);
  Run(Runner()->GetSendButton()->GetCommand());
  EXPECT_EQ(sent, std::vector<std::string>{"gr\xC3\xBC\xC3\x9F"});
  TestRunnerScreen::SetMessageChannel({});
  const TestRunner::FileTransferTrial trial;
  EXPECT_EQ(trial.UploadUrl(L"Session ID"), "http://127.0.0.1:8888/yq/file_transfer_test/save/Session%20ID/");
  EXPECT_EQ(trial.DownloadUrl(L"", L"b"), "http://127.0.0.1:8888/yq/file_transfer_test/get//b/");
  const struct {
    const wchar_t* id;
    const char* segment;
  } cases[] = {{L"Run-7_a.b~c", "Run-7_a.b~c"}, {L"a+b=c;d,e:f@g!h$i&j'k(l)m*", "a+b=c;d,e:f@g!h$i&j'k(l)m*"},
               {L"a..b", "a..b"},          {L"..", "%2E%2E"},
               {L".", "%2E"},              {L"../admin", "..%2Fadmin"},
               {L"50%", "50%25"},          {L"ü", "%C3%BC"}};
  for (const auto& c : cases) EXPECT_EQ(TestRunner::FileTransferTrial::Segment(c.id), c.segment) << c.segment;
  // "../admin" went out as one segment of the save path.
  const std::string request = server.Request();
  EXPECT_EQ(request.rfind("POST /yq/file_transfer_test/save/..%2Fadmin/ HTTP/1.1\r\n", 0), 0u) << request;
}

class RecordingRemoteHost : public Core::IRemoteControlHost {
 public:
  bool IsRemoteControlActive() override { return active; }
  std::string GetRemoteControlConnectionType() override { return "TCP"; }
  bool HasIpAddress() override { return true; }
  void SetRemoteControlEnabled(bool) override {}
  bool SendRemoteMessage(const std::string& utf8) override {
    sent.push_back(utf8);
    return true;
  }
  bool active = false;
  std::vector<std::string> sent;
};

TEST_F(RunnerTest, SendGoesToTheProgramsRemoteControlHostWhileItsConnectionIsOpen) {
  TestRunnerScreen::SetMessageChannel({});
  RecordingRemoteHost host;
  Core::SetRemoteControlHost(&host);
  Settings::SetValueTextById("Stng/RemoteControl/Research/OutcomeMssage", L"done", 0);
  Show(408);
  EXPECT_FALSE(TestRunnerScreen::GetMessageChannel().isActive()) << "no connection open";
  EXPECT_TRUE(Runner()->GetSendButton()->IsGrayedOut());
  host.active = true;
  ASSERT_TRUE(TestRunnerScreen::GetMessageChannel().isActive());
  for (int turn = 0; turn < 2; ++turn) {
    clock_.Advance(1000);
    Step();
  }
  EXPECT_FALSE(Runner()->GetSendButton()->IsGrayedOut()) << "Send follows the connection";
  Run(Runner()->GetSendButton()->GetCommand());
  EXPECT_EQ(host.sent, std::vector<std::string>{"done"});
  Core::SetRemoteControlHost(nullptr);
  EXPECT_FALSE(TestRunnerScreen::GetMessageChannel().isActive());
}

}  // namespace
