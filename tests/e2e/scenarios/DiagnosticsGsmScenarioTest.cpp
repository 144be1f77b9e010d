// The GSM self-test walked as a user does, against the phone module simulator behind the
// communication board simulator (one `gsm-modem-sim --board`): the board's SIM switch puts slot
// 1's card (ready, signal 20) or slot 2's (none in the slot) into the module. Diagnostics, "GSM
// Test", Start: slot 1 passes and slot 2 fails on the screen's lines; leaving the screen writes
// both verdicts; the transcript shows the board's switch before the module's queries.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

constexpr int kDiagnostics = 78, kGsm = 72, kResults = 82;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Polls (each poll a round trip to the program or a file read); bounded.
bool WaitFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

// The module and its board from one simulator program, ended by its process id; their terminals
// are read from what it prints ("gsm: ..." and "board: ...").
class GsmSimProcess {
 public:
  bool Start(const fs::path& folder, const std::string& scenario) {
    out_ = folder / "gsm-out.txt";
    transcript_ = folder / "gsm-transcript.txt";
    const fs::path scenarioFile = folder / "gsm-scenario.txt";
    std::ofstream(scenarioFile) << scenario;
    std::vector<std::string> arguments = {E2E_GSM_MODEM_SIM, "--scenario", scenarioFile.string(), "--board",
                                          "--transcript",    transcript_.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int failed = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    return WaitFor([this] { return Read("gsm: ", modem_) && Read("board: ", board_); }, 10);
  }
  ~GsmSimProcess() {
    if (pid_ > 0) E2e::EndSimulator(pid_, "gsm-modem-sim", out_);
  }
  const std::string& Modem() const { return modem_; }
  const std::string& Board() const { return board_; }
  std::string Transcript() const { return ReadFile(transcript_); }
 private:
  bool Read(const std::string& label, std::string& device) const {
    const std::string text = ReadFile(out_);
    const std::size_t at = text.find(label);
    const std::size_t end = at == std::string::npos ? at : text.find('\n', at);
    if (end == std::string::npos) return false;
    device = text.substr(at + label.size(), end - at - label.size());
    return true;
  }

  pid_t pid_ = -1;
  fs::path out_;
  fs::path transcript_;
  std::string modem_;
  std::string board_;
};

// Where each text stands in the transcript after `from`; npos when one is missing or out of order.
std::size_t InOrder(const std::string& transcript, const std::vector<std::string>& texts, std::size_t from) {
  for (const std::string& text : texts) {
    from = transcript.find(text, from);
    if (from == std::string::npos) return from;
    from += text.size();
  }
  return from;
}

class DiagnosticsGsmScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/gsm-e2e-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ASSERT_TRUE(sim_.Start(folder_, "slot 1 sim ready\nslot 1 csq 20\nslot 2 sim missing\n"))
        << "the GSM simulator did not start: " << ReadFile(folder_ / "gsm-out.txt");
    E2e::SessionOptions options;
    // The module's line is "COM5" (its port settings), the board's "COM2" (where the program
    // looks for it).
    for (auto* section : {&options.settings, &options.commonSettings})
      for (const char* line : {"Stng/Connection/GSMModem/PortPrefix=COM", "Stng/Connection/GSMModem/PortIndex=5",
                               "Stng/Connection/GSMModem/Baudrate=115200"})
        section->push_back(line);
    // The self-test's pauses before each of its tries (a second each, ten for the missing card)
    // at a tenth: the simulated module answers at once.
    options.programEnvironment = {{"YQ_PORT_MAP", "COM5=" + sim_.Modem() + ";COM2=" + sim_.Board()},
                                  {"YQ_PAUSE_DIVISOR", "10"}};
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
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == opens; }, 20)) << control;
  }
  std::string Line(int slot, int line) {
    return session_->Value("Sim" + std::to_string(slot) + " Line" + std::to_string(line), "Text");
  }
  std::string ResultsFile() const { return ReadFile(session_->DataFolder() / "Test Results" / "TestResults.txt"); }

  fs::path folder_;
  GsmSimProcess sim_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(DiagnosticsGsmScenario, SlotOnePassesSlotTwoFailsAndBothReachTheFile) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Run("SwitchToScreen(Diagnostics)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kDiagnostics; }, 20));
  ASSERT_NO_FATAL_FAILURE(Tap("GSM Test", kGsm));
  // Start is pressed as soon as the screen is there, as a user may: the start-up may still be
  // switching the board's modules by its power settings (the phone among them), and the run
  // keeps its phone until it ends.
  session_->Shot("72-gsm-before-run");
  const std::size_t before = sim_.Transcript().size();
  // What the slot showed before (the stored results); the run clears it, then shows its own.
  const std::string shownBefore = Line(2, 1);
  const E2e::CommandResult started = session_->Tap("Start");
  ASSERT_TRUE(started.Ok()) << started.text;
  session_->Shot("72-gsm-running");

  // Slot 2 tries its missing card ten times.
  ASSERT_TRUE(WaitFor(
      [&] {
        const std::string shown = Line(2, 1);
        return !shown.empty() && shown != shownBefore;
      },
      120))
      << sim_.Transcript().substr(before) << "\n" << session_->Trace().substr(0, 4000);
  session_->Shot("72-gsm-finished");
  EXPECT_EQ(Line(1, 1), "     SIM: READY");
  EXPECT_EQ(Line(1, 2), "     Network: REGISTERED");
  EXPECT_EQ(Line(1, 3), "     RSSI: -73");
  EXPECT_EQ(Line(1, 4), "     Vendor: SIMCOM");
  EXPECT_EQ(Line(1, 7), "     Operator: SIM NET");
  EXPECT_EQ(Line(2, 1), "     SIM: NOT INSTALLED");
  EXPECT_EQ(Line(2, 3), "     RSSI: -1");

  const std::string transcript = sim_.Transcript();
  const std::size_t slotOne = InOrder(
      transcript, {"RX board PORT SIM 1", "RX gsm AT", "RX gsm AT+CPIN?", "RX gsm AT+CREG?", "RX gsm AT+CSQ"}, before);
  EXPECT_NE(slotOne, std::string::npos) << transcript.substr(before);
  EXPECT_NE(InOrder(transcript, {"RX board PORT SIM 2", "RX gsm AT+CPIN?"}, slotOne), std::string::npos)
      << transcript.substr(before);
  EXPECT_EQ(transcript.find("RX gsm AT+CSQ", InOrder(transcript, {"RX board PORT SIM 2"}, slotOne)), std::string::npos)
      << "slot 2 stops at its card";

  // The run's box stays up while the modem is started again on the board's slot, and takes every
  // tap until it closes: Back is tapped again while the screen stays, until the one it opens shows.
  ASSERT_TRUE(WaitFor(
      [&] {
        session_->Tap("Back");
        return WaitFor([&] { return session_->CurrentScreenId() != kGsm; }, 5);
      },
      60))
      << session_->Trace().substr(0, 4000);
  EXPECT_TRUE(WaitFor(
      [&] {
        const std::string file = ResultsFile();
        return file.find("SIM Card #1 Result=1\n") != std::string::npos &&
               file.find("SIM Card #2 Result=-1\n") != std::string::npos &&
               file.find("SIM Card #1 RSSI=-73\n") != std::string::npos;
      },
      20))
      << ResultsFile();

  ASSERT_TRUE(session_->Run("SwitchToScreen(Diagnostics)").Ok());
  ASSERT_TRUE(WaitFor([&] { return session_->CurrentScreenId() == kDiagnostics; }, 20));
  ASSERT_NO_FATAL_FAILURE(Tap("Test Results", kResults));
  session_->Shot("82-results-after-gsm");
}

}  // namespace
