// The network services end to end: YQ on the simulated board, the test caster as a separate
// program on loopback. The caster's address and login are typed, its mount points fetched and one
// picked on screen, the format chosen and the client enabled; the settings file holds them and the
// typed password is not in the trace as typed text. The client connects over the cable adapter,
// mapped onto the loopback interface, while a source feeds the mount point, and the source's bytes
// reach the board's corrections port unchanged; a wrong password shows the caster's refusal on
// the state line. The same walk runs against RTKLIB's str2str as a second caster.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "E2eSession/E2eSession.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The caster program beside this test's build folder (tools/NtripTestCaster).
fs::path CasterProgram() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return self.parent_path().parent_path().parent_path() / "tools" / "NtripTestCaster" / "ntrip-test-caster";
}

int FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// A source of the caster's mount point (the caster program's default source password).
int ConnectSource(int port, const std::string& mount) {
  const int fd = Connect(port);
  if (fd < 0) return -1;
  char reply[64] = {};
  if (!SendAll(fd, "SOURCE srcpass /" + mount + "\r\nSource-Agent: NTRIP e2e\r\n\r\n") ||
      ::recv(fd, reply, sizeof reply - 1, 0) <= 0 || std::string(reply).rfind("ICY 200 OK", 0) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string HexOf(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char c : bytes) {
    text += digits[c >> 4];
    text += digits[c & 0x0F];
  }
  return text;
}

// The raw input of one board port in the simulator's transcript ("IN <port> <n> bytes <hex>"),
// joined in order.
std::string InputHex(const std::string& transcript, const std::string& port) {
  std::istringstream lines(transcript);
  std::string line;
  std::string hex;
  const std::string marker = " IN " + port + " ";
  while (std::getline(lines, line)) {
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    const std::size_t bytes = line.find(" bytes ", at);
    if (bytes != std::string::npos) hex += line.substr(bytes + 7);
  }
  return hex;
}

// A caster program, ended by its process id.
class CasterProcess {
 public:
  // Spawned through the search path; up once it takes a connection on `port`.
  bool Start(const std::vector<std::string>& arguments, int port) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // str2str writes its stream state to the error output every few seconds.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
      pid_ = -1;
      return false;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      const int fd = Connect(port);
      if (fd >= 0) {
        ::close(fd);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  ~CasterProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }

 private:
  pid_t pid_ = -1;
};

class NetworkServicesScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = FreeLoopbackPort();
    ASSERT_NO_FATAL_FAILURE(StartCaster());
    if (IsSkipped()) return;
    // The cable adapter is the loopback interface, which is up and has an address.
    ::setenv("YQ_NET_ADAPTER_MAP", "SMSC91181=lo", 1);
    E2e::SessionOptions options;
    options.settings = {"Stng/Vrs/NetworkServices/NetworkClientType=ntrip_client",
                        "Stng/Vrs/NetworkServices/ntrip_client/isEnabled=off"};
    session_ = std::make_unique<E2e::E2eSession>(options);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    ::unsetenv("YQ_NET_ADAPTER_MAP");
  }
  // The test caster with two mount points, its sources logged in with its default password.
  virtual void StartCaster() {
    if (!fs::exists(CasterProgram())) GTEST_SKIP() << "no caster program at " << CasterProgram();
    ASSERT_TRUE(caster_.Start({CasterProgram().string(), "--port", std::to_string(port_), "--mount", "MOUNT",
                               "--mount", "OTHER"},
                              port_))
        << "the caster did not start";
  }
  // A connection whose bytes the caster serves on "MOUNT"; -1 when it was not taken.
  virtual int OpenSource() { return ConnectSource(port_, "MOUNT"); }

  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  // Taps the control once it is on the screen (a list filled by another thread).
  bool TapWhenShown(const std::string& id, int waitMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (Clock::now() < deadline) {
      if (session_->Tap(id).Ok()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }
  void TapTo(const std::string& control, int opens) {
    ASSERT_TRUE(session_->Tap(control).Ok()) << control;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control;
  }
  // Reached as a user does: Home, "Settings", "Communication", "Network Services".
  void EnterCaster(const std::string& password) {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 168);
    ASSERT_NO_FATAL_FAILURE(TapTo("Settings", 249));
    ASSERT_NO_FATAL_FAILURE(TapTo("Communication", 268));
    ASSERT_NO_FATAL_FAILURE(TapTo("Network Services", 296));
    ASSERT_TRUE(session_->EnterString("NTRIP Caster", "127.0.0.1").Ok());
    ASSERT_TRUE(session_->EnterString("Port", std::to_string(port_)).Ok());
    ASSERT_TRUE(session_->EnterString("User Name", "user").Ok());
    ASSERT_TRUE(session_->EnterString("Password", password).Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 296);
  }

  // From the entered caster: the mount point picked from the caster's list, the format chosen,
  // the client enabled and the settings stored by leaving to Home. With `listed`, the row of
  // "MOUNT" first shows that text beside the mount point (the fields of its STR record).
  void PickMountAndEnable(const std::string& listed = std::string()) {
    ASSERT_TRUE(session_->Tap("Get Mount Points").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 297);
    ASSERT_TRUE(session_->Tap("Get Mount Points").Ok());
    if (!listed.empty()) {
      std::string shown;
      EXPECT_TRUE(session_->WaitForValue("MOUNT", "Value", [&](const std::string& value) {
        shown = value;
        return value == listed;
      }, 20))
          << "the row reads \"" << shown << "\"";
    }
    ASSERT_TRUE(TapWhenShown("MOUNT", 20000)) << "the caster's list did not show";
    ASSERT_EQ(session_->CurrentScreenId(), 296) << "a pick goes back";
    session_->Shot("296-e2e-mount-picked");
    ASSERT_TRUE(session_->Tap("Format").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 29);
    ASSERT_TRUE(session_->Tap("RTK - RTCM 3.0").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 296);
    ASSERT_TRUE(session_->Tap("Enabled").Ok());
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 168);
  }
  std::string ServiceState() {
    return Run("GetControlPropertyValue(\"" + session_->CurrentScreenObject() + "\", \"ServiceState\")").text;
  }
  // Back on 296, until its state line ends in `state` (the line is read every second).
  bool WaitForServiceState(const std::string& state, int waitMs) {
    if (!Run("SwitchToScreen(\"Network Services\")").Ok() || session_->CurrentScreenId() != 296) return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
      const std::string shown = ServiceState();
      if (shown.size() >= state.size() && shown.compare(shown.size() - state.size(), state.size(), state) == 0)
        return true;
      if (Clock::now() >= deadline) {
        ADD_FAILURE() << "the state line reads \"" << shown << "\"";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }

  // With the client connected: the caster's bytes reach the board's corrections port, serial
  // port A with the built-in board, unchanged, and the input mode goes to that port, never to
  // the command port nor to the board's own client port.
  void ExpectSourceBytesOnTheCorrectionsPort(int source) {
    ASSERT_TRUE(session_->WaitForTranscript("set,/par/dev/ser/a/imode,rtcm3", 20000));
    EXPECT_EQ(session_->Transcript().find("set,/par/dev/ser/b/imode,rtcm3"), std::string::npos);
    EXPECT_EQ(session_->Transcript().find("set,/par/dev/tcpcl/a/imode,rtcm3"), std::string::npos);

    std::string frames;
    for (int frame = 0; frame < 40; ++frame) {
      frames += std::string("\xD3\x00\x13", 3);
      for (int i = 0; i < 22; ++i) frames += static_cast<char>((frame * 37 + i * 11) & 0xFF);
    }
    ASSERT_TRUE(SendAll(source, frames));
    const std::string hex = HexOf(frames);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    std::string arrived;
    while (Clock::now() < deadline) {
      arrived = InputHex(session_->Transcript(), "dev/ser/a");
      if (arrived.size() >= hex.size()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(arrived.size(), hex.size()) << "the corrections port took " << arrived.size() / 2 << " of "
                                          << frames.size() << " bytes";
    EXPECT_EQ(std::hash<std::string>{}(arrived), std::hash<std::string>{}(hex)) << "the bytes differ from the caster's";
  }
  void ExpectClientSettingsStored() {
    const std::string root = "Stng/Vrs/NetworkServices/ntrip_client/";
    const std::pair<std::string, std::string> expected[] = {{"settings/IPAddress", "127.0.0.1"},
                                                            {"settings/TCPport", std::to_string(port_)},
                                                            {"settings/Mountpoint", "MOUNT"},
                                                            {"isEnabled", "on"},
                                                            {"settings/GSMFormat", "RTK - RTCM 3.0"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(session_->Ini(root + key).value_or(""), value) << key;
  }

  int port_ = 0;
  CasterProcess caster_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(NetworkServicesScenario, AMountPointPickedFromTheCastersListIsStoredWithTheClientsSettings) {
  ASSERT_NO_FATAL_FAILURE(EnterCaster("pass"));
  ASSERT_NO_FATAL_FAILURE(PickMountAndEnable());
  ExpectClientSettingsStored();

  // The keyboard logs a secret as "***".
  EXPECT_EQ(session_->Trace().find("\"pass\" typed"), std::string::npos);
}

TEST_F(NetworkServicesScenario, TheEnabledClientConnectsAndTheCastersBytesArriveAsCorrections) {
  const int source = OpenSource();
  ASSERT_GE(source, 0) << "the caster took no source";
  ASSERT_NO_FATAL_FAILURE(EnterCaster("pass"));
  ASSERT_NO_FATAL_FAILURE(PickMountAndEnable());
  EXPECT_TRUE(WaitForServiceState("RTN: CONNECTED", 30000));
  session_->Shot("296-e2e-connected");
  ExpectSourceBytesOnTheCorrectionsPort(source);
  ::close(source);
}

TEST_F(NetworkServicesScenario, AWrongPasswordShowsTheCastersRefusalOnTheStateLine) {
  ASSERT_NO_FATAL_FAILURE(EnterCaster("wrong"));
  ASSERT_NO_FATAL_FAILURE(PickMountAndEnable());
  EXPECT_TRUE(WaitForServiceState("INVALID LOGIN/PASSWORD", 30000));
  session_->Shot("296-e2e-invalid-login");
}

// The same walk against RTKLIB's str2str as the caster: one mount point with a full STR record,
// the login "user"/"pass", its stream fed from a TCP connection that str2str accepts as its input.
class Str2strCasterScenario : public NetworkServicesScenario {
 protected:
  void StartCaster() override {
    if (E2e::E2eSession::CommandOutput("command -v str2str").empty())
      GTEST_SKIP() << "str2str (Debian package rtklib) is not installed";
    sourcePort_ = FreeLoopbackPort();
    ASSERT_NE(sourcePort_, port_);
    // The text after the mount point's ":" is the rest of its STR record in the source table.
    const std::string caster = "ntripc://user:pass@:" + std::to_string(port_) +
                               "/MOUNT:E2E Base;RTCM 3.2;1004(1),1005(10);2;GPS+GLO;RTKLIB;DEU;50.00;8.00;0;0;"
                               "str2str;none;B;N;0;";
    ASSERT_TRUE(caster_.Start({"str2str", "-in", "tcpsvr://:" + std::to_string(sourcePort_), "-out", caster}, port_))
        << "str2str did not start";
  }
  int OpenSource() override { return Connect(sourcePort_); }

  int sourcePort_ = 0;
};

TEST_F(Str2strCasterScenario, TheMountPointFromItsTableConnectsAndItsBytesArriveAsCorrections) {
  const int source = OpenSource();
  ASSERT_GE(source, 0) << "str2str took no input connection";
  ASSERT_NO_FATAL_FAILURE(EnterCaster("pass"));
  // Identifier, format, navigation system and country of str2str's record.
  ASSERT_NO_FATAL_FAILURE(PickMountAndEnable("E2E Base RTCM 3.2 GPS+GLO DEU"));
  ExpectClientSettingsStored();
  EXPECT_TRUE(WaitForServiceState("RTN: CONNECTED", 30000));
  session_->Shot("296-e2e-str2str-connected");
  ExpectSourceBytesOnTheCorrectionsPort(source);
  ::close(source);
}

TEST_F(Str2strCasterScenario, AWrongPasswordShowsTheCastersRefusalOnTheStateLine) {
  ASSERT_NO_FATAL_FAILURE(EnterCaster("wrong"));
  ASSERT_NO_FATAL_FAILURE(PickMountAndEnable());
  EXPECT_TRUE(WaitForServiceState("INVALID LOGIN/PASSWORD", 30000));
}

}  // namespace
