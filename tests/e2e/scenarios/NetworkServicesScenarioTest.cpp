// The network services end to end: YQ on the simulated board, the test caster as a separate
// program on loopback. The caster's address and login are typed, its mount points fetched and one
// picked on screen, the format chosen and the client enabled; the settings file holds them and the
// typed password is not in the trace as typed text.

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
#include <memory>
#include <string>
#include <thread>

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

// The caster program, ended by its process id.
class CasterProcess {
 public:
  bool Start(int port) {
    const std::string program = CasterProgram().string();
    const std::string portText = std::to_string(port);
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--port"),
                               const_cast<char*>(portText.c_str()), const_cast<char*>("--mount"),
                               const_cast<char*>("MOUNT"), const_cast<char*>("--mount"),
                               const_cast<char*>("OTHER"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const int failed = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    // Up once it takes a connection.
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
    if (!fs::exists(CasterProgram())) GTEST_SKIP() << "no caster program at " << CasterProgram();
    port_ = FreeLoopbackPort();
    ASSERT_TRUE(caster_.Start(port_)) << "the caster did not start";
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
  }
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
  void EnterCaster(const std::string& password) {
    ASSERT_TRUE(Run("SwitchToScreen(\"Network Services\")").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 296);
    ASSERT_TRUE(session_->EnterString("IP Address", "127.0.0.1").Ok());
    ASSERT_TRUE(session_->EnterString("Port", std::to_string(port_)).Ok());
    ASSERT_TRUE(session_->EnterString("User Name", "user").Ok());
    ASSERT_TRUE(session_->EnterString("Password", password).Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 296);
  }

  int port_ = 0;
  CasterProcess caster_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(NetworkServicesScenario, AMountPointPickedFromTheCastersListIsStoredWithTheClientsSettings) {
  EnterCaster("pass");
  ASSERT_TRUE(session_->Tap("Get Mount Points").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 297);
  ASSERT_TRUE(session_->Tap("Get Mount Points").Ok());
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

  const std::string root = "Stng/Vrs/NetworkServices/ntrip_client/";
  EXPECT_EQ(session_->Ini(root + "settings/IPAddress").value_or(""), "127.0.0.1");
  EXPECT_EQ(session_->Ini(root + "settings/TCPport").value_or(""), std::to_string(port_));
  EXPECT_EQ(session_->Ini(root + "settings/Mountpoint").value_or(""), "MOUNT");
  EXPECT_EQ(session_->Ini(root + "isEnabled").value_or(""), "on");
  EXPECT_EQ(session_->Ini(root + "settings/GSMFormat").value_or(""), "RTK - RTCM 3.0");

  // The keyboard logs a secret as "***".
  EXPECT_EQ(session_->Trace().find("\"pass\" typed"), std::string::npos);
}

}  // namespace
