// The test client against a server this test runs on loopback: every request form, bad lines,
// the data file's bytes, the server closing, and the address handling.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

#include "Utils/tests/Support/GuardedLookups.h"
#include "DeviceManager/WQKP4PortManager.h"
#include "DiagnosticsCoreFixture.h"
#include "Diagnostics/NetworkClients/KP4TestClientService.h"
#include "Utils/NetworkClients/KP4TestClient.h"
#include "Utils/Ports/PortAddress.h"

using Diagnostics::NetworkClients::IKP4TestClientEventSubscriber;
using Diagnostics::NetworkClients::KP4TestClient;
using Diagnostics::NetworkClients::KP4TestClientService;

namespace {

class LoopbackServer {
 public:
  LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 2);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackServer() {
    Drop();
    ::close(listener_);
  }
  int Port() const { return port_; }
  bool Accept() {
    pollfd wait{listener_, POLLIN, 0};
    if (::poll(&wait, 1, 10000) != 1) return false;
    peer_ = ::accept(listener_, nullptr, nullptr);
    return peer_ >= 0;
  }
  void Send(const std::string& text) { ::send(peer_, text.data(), text.size(), MSG_NOSIGNAL); }
  // Everything received until `end` has arrived (or the peer closed, or 10 s passed).
  std::string ReceiveUntil(const std::string& end) {
    while (received_.find(end) == std::string::npos && Fill(10000)) {
    }
    const std::size_t at = received_.find(end);
    const std::size_t size = at == std::string::npos ? received_.size() : at + end.size();
    std::string text = received_.substr(0, size);
    received_.erase(0, size);
    return text;
  }
  // True when the client closed its end.
  bool PeerClosed() {
    while (Fill(10000)) {
    }
    return closed_;
  }
  void Drop() {
    if (peer_ >= 0) ::close(peer_);
    peer_ = -1;
  }
  const std::string& Pending() const { return received_; }

 private:
  bool Fill(int timeoutMs) {
    pollfd wait{peer_, POLLIN, 0};
    if (::poll(&wait, 1, timeoutMs) != 1) return false;
    char buffer[4096];
    const ssize_t count = ::recv(peer_, buffer, sizeof buffer, 0);
    if (count <= 0) {
      closed_ = true;
      return false;
    }
    received_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  int listener_ = -1;
  int peer_ = -1;
  int port_ = 0;
  bool closed_ = false;
  std::string received_;
};

class RecordingSubscriber : public IKP4TestClientEventSubscriber {
 public:
  void OnRequestReceived(KP4TestClient*, const std::string& text) override { Add("request " + text); }
  void OnRequestCompleted(KP4TestClient*, const std::string& text) override { Add("answered " + text); }
  void OnConnected(KP4TestClient*) override { Add("connected"); }
  void OnDisconnected(KP4TestClient*) override { Add("disconnected"); }
  std::vector<std::string> Events() {
    std::lock_guard<std::mutex> guard(lock_);
    return events_;
  }
  bool WaitForCount(std::size_t count) {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, std::chrono::seconds(10), [&] { return events_.size() >= count; });
  }

 private:
  void Add(const std::string& event) {
    std::lock_guard<std::mutex> guard(lock_);
    events_.push_back(event);
    changed_.notify_all();
  }
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

class TestClientServiceTest : public DiagnosticsCoreTest {
 protected:
  void SetUp() override {
    DiagnosticsCoreTest::SetUp();
    settings_["Stng/Communication/NetworkServices/test_client/settings/IPAddress"] = L"127.000.000.001";
    settings_["Stng/Communication/NetworkServices/test_client/settings/TCPport"] = std::to_wstring(server_.Port());
    settings_["Stng/Gnss/ReceiverName"] = L"Empfänger 7";
    KP4TestClientService::Environment environment;
    environment.ports = [this] { return &ports_; };
    environment.setting = [this](const std::string& id) { return settings_[id]; };
    environment.dataFilePath = [this] { return std::filesystem::path(root_ + "/TestResults.txt").wstring(); };
    environment.showMessage = [this](const std::wstring& text) {
      std::lock_guard<std::mutex> guard(messageLock_);
      messages_.push_back(text);
    };
    service_ = std::make_unique<KP4TestClientService>(client_, environment);
    client_.Subscribe(&subscriber_);
  }
  void TearDown() override {
    service_.reset();
    DiagnosticsCoreTest::TearDown();
  }
  void Connect() {
    ASSERT_TRUE(service_->Start());
    ASSERT_TRUE(server_.Accept());
  }

  LoopbackServer server_;
  WQKP4PortManager ports_;
  std::map<std::string, std::wstring> settings_;
  KP4TestClient client_;
  RecordingSubscriber subscriber_;
  std::unique_ptr<KP4TestClientService> service_;
  std::mutex messageLock_;
  std::vector<std::wstring> messages_;
};

TEST_F(TestClientServiceTest, AnswersEachRequestFormAndClosesOnRequest) {
  Connect();
  EXPECT_TRUE(client_.IsConnected());
  server_.Send("S/N?\r\n");
  EXPECT_EQ(server_.ReceiveUntil("\r\n"), "Empf\xC3\xA4nger 7\r\n");
  server_.Send("xxPing?yy\r\n");
  EXPECT_EQ(server_.ReceiveUntil("\r\n"), "OK\r\n");
  // One read is one request: the receiver name is looked for first, and the second line of the
  // same read gets no answer of its own.
  server_.Send("Ping? S/N?\r\nPing?\r\n");
  EXPECT_EQ(server_.ReceiveUntil("\r\n"), "Empf\xC3\xA4nger 7\r\n");
  // A read takes at most 2000 bytes: the first 2000 hold no line end and are dropped, the rest
  // is a request of its own.
  server_.Send(std::string(2100, 'x') + "Ping?\r\n");
  EXPECT_EQ(server_.ReceiveUntil("\r\n"), "OK\r\n");
  server_.Send("CloseConnection?\r\n");
  EXPECT_TRUE(server_.PeerClosed());
  EXPECT_EQ(server_.Pending(), "") << "no answer beyond the ones above";
  ASSERT_TRUE(subscriber_.WaitForCount(10));
  const std::vector<std::string> events = subscriber_.Events();
  EXPECT_EQ(events.front(), "connected");
  EXPECT_EQ(events[1], "request S/N?\r\n");
  EXPECT_EQ(events[2], "answered ");
  EXPECT_EQ(events[3], "request xxPing?yy\r\n");
  EXPECT_EQ(events[5], "request Ping? S/N?\r\nPing?\r\n");
  EXPECT_EQ(events[7], "request " + std::string(100, 'x') + "Ping?\r\n");
  EXPECT_EQ(events.back(), "disconnected");
  EXPECT_EQ(events.size(), 10u);
  EXPECT_TRUE(TestSupport::WaitFor([&] { return !client_.IsConnected(); }));
}

TEST_F(TestClientServiceTest, TestDataSendsTheFileBytesLineByLine) {
  std::ofstream(root_ + "/TestResults.txt", std::ios::binary) << "[GSM Test]\nSIM Card #1 Operator=T\xC3\xBC\n";
  Connect();
  server_.Send("TestData?\r\n");
  EXPECT_EQ(server_.ReceiveUntil(KP4TestClientService::kEndOfData),
            "[GSM Test]\r\nSIM Card #1 Operator=T\xC3\xBC\r\n\r\n=== End Of Data ===\r\n");
  std::filesystem::remove(root_ + "/TestResults.txt");
  server_.Send("TestData?\r\n");
  ASSERT_TRUE(subscriber_.WaitForCount(5));
  EXPECT_EQ(subscriber_.Events()[4], "answered TestData?\r\n");
  {
    std::lock_guard<std::mutex> guard(messageLock_);
    EXPECT_EQ(messages_, std::vector<std::wstring>{L"Can not open the test data file."});
  }
  server_.Send("Ping?\r\n");
  EXPECT_EQ(server_.ReceiveUntil("\r\n"), "OK\r\n") << "the connection stays";
}

TEST_F(TestClientServiceTest, TheServerClosingIsNotNoticedUntilStop) {
  Connect();
  server_.Drop();
  // The port itself sees the end of the stream; the client keeps reading it.
  BasicPort* port = ports_.GetPort(L"TCPIP:127.000.000.001:" + std::to_wstring(server_.Port()));
  ASSERT_NE(port, nullptr);
  ASSERT_TRUE(TestSupport::WaitFor([&] { return !port->IsOpen(); }));
  // Several of the worker's reads of the closed port go by without the connection ending.
  EXPECT_FALSE(TestSupport::WaitFor([&] { return !client_.IsConnected(); }, 1000));
  EXPECT_TRUE(client_.IsWorkerRunning());
  EXPECT_EQ(subscriber_.Events(), std::vector<std::string>{"connected"});
  service_->Stop();
  EXPECT_EQ(subscriber_.Events(), (std::vector<std::string>{"connected", "disconnected"}));
  EXPECT_FALSE(client_.IsConnected());
}

TEST_F(TestClientServiceTest, StartingAgainEndsTheOpenConnectionFirst) {
  Connect();
  Connect();
  ASSERT_TRUE(subscriber_.WaitForCount(3));
  EXPECT_EQ(subscriber_.Events(), (std::vector<std::string>{"connected", "disconnected", "connected"}));
  service_->Stop();
  EXPECT_FALSE(client_.IsConnected());
}

TEST_F(TestClientServiceTest, NoServerMeansNoConnectionAndNoEvent) {
  {
    // "not an address" is looked up as a name: the guard answers it, nothing leaves the machine.
    const TestSupport::GuardedLookups guard;
    for (const wchar_t* address : {L"000.000.000.000", L"not an address"}) {
      settings_["Stng/Communication/NetworkServices/test_client/settings/IPAddress"] = address;
      EXPECT_FALSE(service_->Start()) << address;
    }
  }
  settings_["Stng/Communication/NetworkServices/test_client/settings/IPAddress"] = L"127.0.0.1";
  settings_["Stng/Communication/NetworkServices/test_client/settings/TCPport"] = L"99999";
  EXPECT_FALSE(service_->Start());
  EXPECT_TRUE(subscriber_.Events().empty());
}

TEST(TestClientAddressTest, PortNamesAndDecimalOctets) {
  const Communication::PortAddress standard = KP4TestClientService::MakePortAddress(L"000.000.000.000", L"8765");
  EXPECT_EQ(standard.name, L"TCPIP:000.000.000.000:8765");
  EXPECT_EQ(standard.displayText, L"test client socket at 000.000.000.000:8765[0]");
  EXPECT_EQ(standard.kind, Communication::PortKind::Tcp);
  EXPECT_EQ(standard.host, L"") << "the unspecified address is no server";
  const Communication::PortAddress padded = KP4TestClientService::MakePortAddress(L"192.168.001.010", L"80");
  EXPECT_EQ(padded.deviceName, L"192.168.1.10:80");
  EXPECT_EQ(padded.tcpPort, 80);
  EXPECT_EQ(KP4TestClientService::NormaliseIpv4(L"010.8.0.255"), L"10.8.0.255");
  EXPECT_EQ(KP4TestClientService::NormaliseIpv4(L"1.2.3.256"), L"1.2.3.256");
  EXPECT_EQ(KP4TestClientService::NormaliseIpv4(L"host.local"), L"host.local");
}

}  // namespace
