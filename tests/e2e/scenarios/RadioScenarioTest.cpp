// The correction radio end to end: YQ with an external radio (the radio modem simulator on a
// pseudo-terminal, mapped as the radio's port), reached as a user does: Home, "Settings",
// "Communication", the radio's screen. The simulator's transcript is what the screens made the
// radio do.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path ModemProgram() { return E2E_UHF_MODEM_SIM; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The simulator program, ended by its process id; its terminal is read from what it prints.
class ModemProcess {
 public:
  bool Start(const fs::path& folder) {
    out_ = folder / "uhf-out.txt";
    transcript_ = folder / "uhf-transcript.txt";
    air_ = folder / "uhf-air.bin";
    const std::string program = ModemProgram().string();
    const std::string transcript = transcript_.string();
    const std::string air = air_.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--dialect"),
                               const_cast<char*>("plain"), const_cast<char*>("--transcript"),
                               const_cast<char*>(transcript.c_str()), const_cast<char*>("--air-received"),
                               const_cast<char*>(air.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int failed = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      const std::string text = ReadFile(out_);
      const std::size_t at = text.find("uhf: ");
      const std::size_t end = text.find('\n', at);
      if (at != std::string::npos && end != std::string::npos) {
        terminal_ = text.substr(at + 5, end - at - 5);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  ~ModemProcess() {
    if (pid_ > 0) E2e::EndSimulator(pid_, "uhf-modem-sim", out_);
  }
  const std::string& Terminal() const { return terminal_; }
  std::string Transcript() const { return ReadFile(transcript_); }
  // What the program sent the radio in data mode (payload, which the transcript does not carry).
  std::string Air() const { return ReadFile(air_); }
  // The text in what the transcript gained after its first `from` bytes.
  bool WaitForTranscript(const std::string& text, int waitMs, std::size_t from = 0) const {
    return WaitFor([&] { return Transcript().find(text, from) != std::string::npos; }, waitMs);
  }
  bool WaitForAir(const std::string& bytes, int waitMs, std::size_t from = 0) const {
    return WaitFor([&] { return Air().find(bytes, from) != std::string::npos; }, waitMs);
  }
  // The start-up's link settings (output power, protocol, frequency: each its own exchange, each
  // ended with the radio's leave line) are through once the last of them has left command mode.
  bool WaitForStartupLinkSettings(int waitMs) const {
    std::size_t last = 0;
    for (const char* store : {"LINK PWRB :=", "LINK PROT :=", "channel map saved"}) {
      if (!WaitForTranscript(store, waitMs)) return false;
      last = std::max(last, Transcript().find(store));
    }
    return WaitForTranscript("-- uhf data mode", waitMs, last);
  }

 private:
  template <class Condition>
  static bool WaitFor(Condition condition, int waitMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (Clock::now() < deadline) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  pid_t pid_ = -1;
  fs::path out_;
  fs::path transcript_;
  fs::path air_;
  std::string terminal_;
};

class RadioScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(ModemProgram())) GTEST_SKIP() << "no modem simulator at " << ModemProgram();
    char pattern[] = "/tmp/radio-e2e-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ASSERT_TRUE(modem_.Start(folder_)) << "the modem simulator did not start";
    E2e::SessionOptions options;
    options.commonSettings = {"Stng/Common/RadioConnectionMode=ExternalRadio"};
    // The radio's port page acts on the device: it opens only in the extended mode.
    options.settings = {"Stng/Temporary/System/ExtendedMode=on"};
    // The external radio's line is "COM0".
    options.programEnvironment = {{"YQ_PORT_MAP", "COM0=" + modem_.Terminal()}};
    session_ = std::make_unique<E2e::E2eSession>(options);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  void TapTo(const std::string& control, int opens) {
    ASSERT_TRUE(session_->Tap(control).Ok()) << control << " among " << session_->Run("GetControlsIds()").text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control;
  }

  fs::path folder_;
  ModemProcess modem_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(RadioScenario, LeavingTheExternalRadiosScreenSendsItBackToDataMode) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 168);
  ASSERT_NO_FATAL_FAILURE(TapTo("Settings", 249));
  ASSERT_NO_FATAL_FAILURE(TapTo("Communication", 268));
  ASSERT_NO_FATAL_FAILURE(TapTo("UHF", 320));
  session_->Shot("320-e2e-external-radio");
  // Left while one of the start-up's exchanges held the radio, the screen's line waits for that
  // exchange, whose own leave line would pass for it; left after them, the radio is already in
  // data mode and the line reaches it as payload. The walk leaves once they are through, so
  // whatever reaches the radio afterwards is the screen's.
  ASSERT_TRUE(modem_.WaitForStartupLinkSettings(60000)) << modem_.Transcript();
  const std::size_t before = modem_.Transcript().size();
  const std::size_t airBefore = modem_.Air().size();
  const E2e::CommandResult home = session_->Run("PressHardwareKey(HOME)");
  EXPECT_TRUE(home.Ok()) << "answered " << home.answered << ", error " << home.errorCode;
  const std::string leave = "\r\nDATAMODE\r";
  EXPECT_TRUE(modem_.WaitForAir(leave, 20000, airBefore))
      << "transcript since: " << modem_.Transcript().substr(before, 4000)
      << "\npayload since: " << modem_.Air().substr(std::min(airBefore, modem_.Air().size()));
  EXPECT_EQ(session_->CurrentScreenId(), 168);
  EXPECT_EQ(modem_.Air().substr(airBefore), leave) << "the line once, and nothing else";
}

// "Reconnect" on the radio's port page makes the modem again at once (its port opened then), not
// when something next asks for it.
TEST_F(RadioScenario, ReconnectMakesTheModemAgainAtOnce) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 168);
  ASSERT_NO_FATAL_FAILURE(TapTo("System", 402));
  ASSERT_NO_FATAL_FAILURE(TapTo("System Tools", 239));
  ASSERT_NO_FATAL_FAILURE(TapTo("Managers", 240));
  ASSERT_NO_FATAL_FAILURE(TapTo("Setup Connections", 343));
  ASSERT_NO_FATAL_FAILURE(TapTo("UHF Modem Connection", 352));
  // The modem is let go once its exchange under way has ended, and that may be the start-up's
  // settings pass over the simulator (many seconds): the host answers meanwhile.
  const E2e::CommandResult reconnect = session_->Tap("Reconnect");
  EXPECT_TRUE(reconnect.Ok()) << "answered " << reconnect.answered << ", error " << reconnect.errorCode << " "
                              << reconnect.text;
  EXPECT_EQ(session_->CurrentScreenId(), 352);
  EXPECT_TRUE(session_->WaitForTrace("the UHF modem of type 4 is made again", 45000)) << [this] {
    const std::string trace = session_->Trace();
    return trace.substr(trace.size() > 4000 ? trace.size() - 4000 : 0);
  }();
  const E2e::CommandResult home = session_->Run("PressHardwareKey(HOME)");
  EXPECT_TRUE(home.Ok()) << "answered " << home.answered << ", error " << home.errorCode;
  EXPECT_EQ(session_->CurrentScreenId(), 168);
}

}  // namespace
