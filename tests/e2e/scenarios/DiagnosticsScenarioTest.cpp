// The diagnostics walked as a user does: Hardware Status's "Tests" opens Diagnostics; Test
// Results and back writes the results file with every test's section; then the Test Client, pointed at a server this test runs on
// loopback, connects with "Start Test Client", answers the server's requests with the receiver
// name and the results file, and the server's "CloseConnection?" turns the caption back. The
// address and port are typed on the keyboard as a user does. The Test Client's "Home" returns
// to Diagnostics, whose "Back" returns to Hardware Status.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

// Drives one live session through the diagnostics screens while the test process plays the TCP
// server that the program connects to. The listener opens before the session, so the kernel has
// already chosen the port by the time it is typed in. Screen changes and captions are polled with
// a time limit, since the program reacts in its own time. The results file links the two halves:
// its sections are checked first, then its text becomes the expected network answer, so the
// results steps must come before the Test Client steps.
constexpr int kDiagnostics = 78, kTestClient = 81, kResults = 82, kHardwareStatus = 380;

// Serves a single peer on loopback. Accept has to succeed before Send or ReceiveUntil, because
// both work on the descriptor it stores.
class Listener {
 public:
  Listener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which makes bind pick a free one, so runs side by
    // side do not compete for a fixed port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket_, 1);
    // Reads back the port that bind chose; length goes in as the buffer size and comes out as the
    // size used.
    socklen_t length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() {
    if (peer_ >= 0) ::close(peer_);
    ::close(socket_);
  }
  int Port() const { return port_; }
  bool Accept(int ms) {
    pollfd wait{socket_, POLLIN, 0};
    // A timeout gives 0 and an error gives -1, so only 1 means a connection is waiting and accept
    // will have one to take.
    if (::poll(&wait, 1, ms) != 1) return false;
    peer_ = ::accept(socket_, nullptr, nullptr);
    return peer_ >= 0;
  }
  // With MSG_NOSIGNAL a peer that has gone away gives an error return instead of a SIGPIPE that
  // would end the test process.
  void Send(const std::string& text) { ::send(peer_, text.data(), text.size(), MSG_NOSIGNAL); }
  // Searches all the data after each read, so an end mark split over two reads is still found. A
  // timeout, a closed peer or an error returns what came so far, and the caller's comparison then
  // shows the partial text. The limit applies to each wait, not to the whole call.
  std::string ReceiveUntil(const std::string& end, int ms = 10000) {
    std::string data;
    char buffer[4096];
    while (data.find(end) == std::string::npos) {
      pollfd wait{peer_, POLLIN, 0};
      if (::poll(&wait, 1, ms) != 1) break;
      const ssize_t count = ::recv(peer_, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      data.append(buffer, static_cast<std::size_t>(count));
    }
    return data;
  }

 private:
  int socket_ = -1;
  int peer_ = -1;
  int port_ = 0;
};

class DiagnosticsScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession() {
    E2e::SessionOptions options;
    session_ = std::make_unique<E2e::E2eSession>(options);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test as well.
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == opens; }, 20)) << control;
  }
  // A failed read gives an empty string, which a polling caller takes as "not yet".
  std::string Text(const std::string& control) {
    const E2e::CommandResult value = Run("GetControlPropertyValue(\"" + control + "\", \"Text\")");
    return value.Ok() ? value.text : std::string();
  }
  // Polls the program (each poll is a round trip to it); bounded.
  static bool WaitFor(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }
  static std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(DiagnosticsScenario, ResultsReachTheFileAndTheTestClientServesThem) {
  Listener server;
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("SwitchToScreen(\"Hardware Status\")").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kHardwareStatus; }, 20));
  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Plus", kDiagnostics));  // "Tests"
  session_->Shot("78-diagnostics");
  ASSERT_NO_FATAL_FAILURE(Tap("Test Results", kResults));
  session_->Shot("82-results");
  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Minus", kDiagnostics));

  const fs::path file = session_->DataFolder() / "Test Results" / "TestResults.txt";
  // Checked once without waiting: the file has to be written by the time Diagnostics is showing
  // again.
  ASSERT_TRUE(fs::exists(file));
  const std::string results = ReadWhole(file);
  // Most pieces run across the line break, which ties a value to its own section. The Ethernet and
  // ID entries stop at the equals sign, so their values are left open.
  for (const char* section : {"[Bottom Camera Test]\nResult=-2\n\n", "[Compass Test]\nCalibration=-2\n",
                              "[GSM Test]\nResult=-2\n", "[Keypads Test]\n", "[Levels Test]\nArea #1=-2\n",
                              "[Mac Address]\nEthernet=", "[NAND]\nID=", "[Video Test]\nResult=-2\n\n"})
    EXPECT_NE(results.find(section), std::string::npos) << section << "\n" << results;

  ASSERT_NO_FATAL_FAILURE(Tap("Test Client", kTestClient));
  EXPECT_EQ(Text("Start Test Client"), "Start Test Client");
  const E2e::CommandResult ip = session_->EnterString("IP", "127.0.0.1");
  ASSERT_TRUE(ip.Ok()) << ip.text;
  // The keyboard entry must have returned to the Test Client before the next field can be
  // addressed.
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kTestClient; }, 20));
  const E2e::CommandResult port = session_->EnterString("Port", std::to_string(server.Port()));
  ASSERT_TRUE(port.Ok()) << port.text;
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kTestClient; }, 20));
  session_->Shot("81-test-client");
  ASSERT_TRUE(session_->Tap("Start Test Client").Ok());
  // The listen queue lets the connection complete before this call, so tapping first and accepting
  // afterwards loses nothing.
  ASSERT_TRUE(server.Accept(20000)) << "the device connects";
  // The control is still addressed as "Start Test Client" after its caption has changed; only the
  // Text value tells the state.
  EXPECT_TRUE(WaitFor([&] { return Text("Start Test Client") == "Stop Test Client"; }, 20));
  session_->Shot("81-test-client-connected");

  server.Send("S/N?\r\n");
  EXPECT_EQ(server.ReceiveUntil("\r\n"), "E2E-RX\r\n");
  server.Send("TestData?\r\n");
  std::string expected;
  std::istringstream lines(ReadWhole(file));
  // The answer is expected with CRLF line ends: "A\nB\n" in the file becomes "A\r\nB\r\n" here,
  // followed by an empty line and the end mark.
  for (std::string line; std::getline(lines, line);) expected += line + "\r\n";
  expected += "\r\n=== End Of Data ===\r\n";
  EXPECT_EQ(server.ReceiveUntil("=== End Of Data ===\r\n"), expected);
  server.Send("CloseConnection?\r\n");
  EXPECT_TRUE(WaitFor([&] { return Text("Start Test Client") == "Start Test Client"; }, 20));

  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Minus", kDiagnostics));  // "Home"
  ASSERT_NO_FATAL_FAILURE(Tap("BottomStatusBar:Minus", kHardwareStatus));  // "Back"
}

}  // namespace
