// The radio's frequency list and spectrum analyzer end to end: YQ with an external radio (the
// radio modem simulator on a pseudo-terminal as "COM0"), reached as a user does: Home,
// "Settings", "Communication", "UHF". The simulator's transcript is what the screens made the
// radio do; the analyzer also runs over the communication board simulator, whose transcript shows
// the radio module switched off and on when the analyzer is left.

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

constexpr int kHome = 168;
constexpr int kUhf = 320;
constexpr int kFrequencyList = 326;
constexpr int kKeyboard = 174;
constexpr int kAnalyzer = 330;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool PollFor(const std::function<bool()>& done, int seconds) {
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

// A second simulator beside the session's own peripheral, ended by its process id; its device is
// read from the first line it prints ("<tag>: /dev/pts/N").
class SimulatorProcess {
 public:
  bool Start(std::vector<std::string> arguments, const fs::path& out, const std::string& tag) {
    program_ = arguments.front();
    out_ = out;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int failed = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
      pid_ = -1;
      return false;
    }
    return PollFor(
        [&] {
          const std::string text = ReadWhole(out);
          const std::size_t at = text.find(tag + ": ");
          const std::size_t end = text.find('\n', at);
          if (at == std::string::npos || end == std::string::npos) return false;
          device_ = text.substr(at + tag.size() + 2, end - at - tag.size() - 2);
          return true;
        },
        10);
  }
  ~SimulatorProcess() {
    if (pid_ > 0) E2e::EndSimulator(pid_, program_, out_);
  }
  const std::string& Device() const { return device_; }

 private:
  pid_t pid_ = -1;
  std::string device_;
  std::string program_;
  fs::path out_;
};

class RadioFrequencyScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(E2E_UHF_MODEM_SIM)) GTEST_SKIP() << "no modem simulator at " << E2E_UHF_MODEM_SIM;
    char pattern[] = "/tmp/radio-frequency-e2e-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    modemTranscript_ = folder_ / "uhf-transcript.txt";
    boardTranscript_ = folder_ / "board-transcript.txt";
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    session_.reset();
    board_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // The modem simulator as the external radio; with `withBoard` the communication board
  // simulator as "COM9" too.
  void StartSession(bool withBoard, const std::string& modemScenario = {}) {
    E2e::SessionOptions options;
    options.peripheral = {E2E_UHF_MODEM_SIM, "--dialect", "plain", "--transcript", modemTranscript_.string()};
    if (!modemScenario.empty()) {
      std::ofstream(folder_ / "modem.txt") << modemScenario;
      options.peripheral.insert(options.peripheral.end(), {"--scenario", (folder_ / "modem.txt").string()});
    }
    options.peripheralPort = "COM0";
    options.commonSettings.push_back("Stng/Common/RadioConnectionMode=ExternalRadio");
    if (withBoard) {
      board_ = std::make_unique<SimulatorProcess>();
      ASSERT_TRUE(board_->Start({E2E_COMBOARD_SIM, "--transcript", boardTranscript_.string()}, folder_ / "board-out.txt",
                                "board"))
          << "the board simulator did not start";
      options.programEnvironment = {{"YQ_PORT_MAP", "COM9=" + board_->Device()}};
      for (auto* section : {&options.settings, &options.commonSettings})
        for (const char* line : {"Stng/Connection/CommBoard/PortPrefix=COM", "Stng/Connection/CommBoard/PortIndex=9",
                                 "Stng/Connection/CommBoard/Baudrate=115200"})
          section->push_back(line);
      // The board's port page acts on the device: it opens only in the extended mode.
      options.settings.push_back("Stng/Temporary/System/ExtendedMode=on");
    }
    session_ = std::make_unique<E2e::E2eSession>(options);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& command) { return session_->Run(command); }
  void TapTo(const std::string& control, int opens) {
    ASSERT_TRUE(session_->Tap(control).Ok()) << control << " among " << Run("GetControlsIds()").text;
    ASSERT_TRUE(PollFor([&] { return session_->CurrentScreenId() == opens; }, 10))
        << control << " opened " << session_->CurrentScreenId() << " " << session_->CurrentScreenObject();
  }
  void OpenUhf() {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kHome);
    ASSERT_NO_FATAL_FAILURE(TapTo("Settings", 249));
    ASSERT_NO_FATAL_FAILURE(TapTo("Communication", 268));
    ASSERT_NO_FATAL_FAILURE(TapTo("UHF", kUhf));
  }
  // "Add", the text typed on the keyboard and confirmed: back on the list.
  void Add(const std::string& hz) {
    ASSERT_NO_FATAL_FAILURE(TapTo("Add", kKeyboard));
    const std::string keyboard = session_->CurrentScreenObject();
    ASSERT_FALSE(keyboard.empty());
    const E2e::CommandResult typed = Run("ExecuteControlMethod(\"" + keyboard + "\", \"EnterString\", \"" + hz + "\")");
    ASSERT_TRUE(typed.Ok()) << typed.text;
  }
  // The rows of the list as remote control reads them.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    const std::string text = Run("GetControlPropertyValue(\"TablePanel\", \"Text\")").text;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find(",\r\n", start);
      rows.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 3;
    }
    return rows;
  }
  // The automation id of a listed control showing exactly this text; empty when none does (the
  // message box's texts and buttons carry no name of their own).
  std::string ControlWithText(const std::string& text) {
    std::istringstream lines(Run("GetControlsIds").text);
    for (std::string id; std::getline(lines, id);) {
      if (!id.empty() && id.back() == '\r') id.pop_back();
      if (!id.empty() && session_->Value(id, "Text") == text) return id;
    }
    return {};
  }
  int RowOf(const std::string& hz) {
    const std::vector<std::string> rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].find(hz) != std::string::npos) return int(i);
    return -1;
  }
  std::string ModemTranscript() const { return ReadWhole(modemTranscript_); }
  std::string TraceTail() const {
    const std::string trace = session_->Trace();
    return trace.substr(trace.size() > 4000 ? trace.size() - 4000 : 0);
  }

  fs::path folder_;
  fs::path modemTranscript_;
  fs::path boardTranscript_;
  std::unique_ptr<SimulatorProcess> board_;
  std::unique_ptr<E2e::E2eSession> session_;
};

// Add, Select: the frequency reaches the radio's map and becomes the setting and a slot (in the
// settings file once 320 is left); a frequency off the channel raster is refused with the
// message and stored nowhere.
TEST_F(RadioFrequencyScenario, AddedFrequencyIsSelectedAndOffRasterOneIsRefused) {
  ASSERT_NO_FATAL_FAILURE(StartSession(false));
  ASSERT_NO_FATAL_FAILURE(OpenUhf());
  ASSERT_NO_FATAL_FAILURE(TapTo("Frequency", kFrequencyList));
  session_->Shot("326-e2e-defaults");
  ASSERT_GE(RowOf("440000000"), 0) << "the current frequency is listed";

  ASSERT_NO_FATAL_FAILURE(Add("438125000"));
  ASSERT_TRUE(PollFor([&] { return session_->CurrentScreenId() == kFrequencyList && RowOf("438125000") >= 0; }, 10))
      << session_->CurrentScreenId() << " " << Run("GetControlsIds()").text;
  const int row = RowOf("438125000");
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"" + std::to_string(row) + "\")").Ok());
  const std::size_t before = ModemTranscript().size();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "\"Select\"";

  std::string heard;
  EXPECT_TRUE(PollFor(
      [&] {
        heard = ModemTranscript().substr(before);
        return heard.find("MAP FTX 438125000") != std::string::npos;
      },
      20))
      << heard << "\n" << TraceTail();
  const std::size_t receive = heard.find("MAP F438125000");
  ASSERT_NE(receive, std::string::npos) << heard;
  EXPECT_LT(receive, heard.find("MAP FTX 438125000")) << heard;
  session_->Shot("320-e2e-frequency-chosen");

  // The modem's worker ends with the radio's store command (the model's map and store waits take
  // some 20 s).
  EXPECT_TRUE(PollFor(
      [&] {
        heard = ModemTranscript().substr(before);
        return heard.find("MAP SAVE") != std::string::npos;
      },
      60))
      << heard << "\n" << TraceTail();

  // The choice is pending while 320 shows; the switch Home commits it to the settings file.
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  EXPECT_TRUE(PollFor([&] { return session_->Ini("Stng/Communication/UHFModem/Frequency") == "438125000"; }, 10))
      << session_->Ini("Stng/Communication/UHFModem/Frequency").value_or("(none)");
  bool slotted = false;
  for (int slot = 0; slot < 32 && !slotted; ++slot)
    slotted = session_->Ini("Stng/Communication/UHFModem/FrequencyList/Frequency" + std::to_string(slot)) == "438125000";
  EXPECT_TRUE(slotted) << "a slot of the list holds the frequency";

  // Off the raster: the message, and nothing stored.
  ASSERT_NO_FATAL_FAILURE(OpenUhf());
  ASSERT_NO_FATAL_FAILURE(TapTo("Frequency", kFrequencyList));
  ASSERT_NO_FATAL_FAILURE(Add("438003000"));
  std::string shown;
  EXPECT_TRUE(PollFor(
      [&] {
        shown = session_->Value("MessageBox", "Text");
        return shown.find("Invalid Frequency.") != std::string::npos &&
               shown.find("The Frequency must be divided on 6250 or 10000 Hz.") != std::string::npos;
      },
      10))
      << shown << "\n" << TraceTail();
  // The box is all a refusal leaves: no log line repeats it.
  EXPECT_EQ(session_->Trace().find("refused \"438003000\""), std::string::npos) << TraceTail();
  session_->Shot("326-e2e-raster-refused");
  EXPECT_EQ(RowOf("438003000"), -1);
  for (int slot = 0; slot < 32; ++slot) {
    EXPECT_NE(session_->Ini("Stng/Communication/UHFModem/FrequencyList/Frequency" + std::to_string(slot)), "438003000")
        << slot;
  }
  EXPECT_EQ(session_->Ini("Stng/Communication/UHFModem/Frequency"), "438125000");
}

// A frequency added on the keyboard is a pending edit of the list's slots, as every settings
// screen's edits are: leaving the list commits it to the settings file, nothing chosen. The
// keyboard and the way back to the list are switched by the screen manager itself, so the trace
// holds none of the switch command's lines for them (the taps that led there show those lines).
TEST_F(RadioFrequencyScenario, AnAddedFrequencyReachesTheSettingsFileWhenTheListIsLeft) {
  ASSERT_NO_FATAL_FAILURE(StartSession(false));
  ASSERT_NO_FATAL_FAILURE(OpenUhf());
  ASSERT_NO_FATAL_FAILURE(TapTo("Frequency", kFrequencyList));
  const std::string switchLine = "SwitchToScreen::Do(): __try";
  const std::size_t traced = session_->Trace().size();
  ASSERT_NE(session_->Trace().find(switchLine), std::string::npos) << "the trace shows the switch command's lines";
  ASSERT_NO_FATAL_FAILURE(Add("438250000"));
  ASSERT_TRUE(PollFor([&] { return session_->CurrentScreenId() == kFrequencyList && RowOf("438250000") >= 0; }, 10))
      << session_->CurrentScreenId();
  EXPECT_EQ(session_->Trace().find(switchLine, traced), std::string::npos) << session_->Trace().substr(traced);
  const auto slotted = [&] {
    for (int slot = 0; slot < 32; ++slot)
      if (session_->Ini("Stng/Communication/UHFModem/FrequencyList/Frequency" + std::to_string(slot)) == "438250000")
        return true;
    return false;
  };
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kHome);
  EXPECT_TRUE(PollFor(slotted, 10)) << "a slot of the settings file holds the frequency";
}

// The analyzer asks the radio for its sweep and draws it; leaving it switches the radio module
// off on the communication board (the long-task queue, not the GUI thread, waits for the module).
TEST_F(RadioFrequencyScenario, TheAnalyzerSweepsOnTheRadioAndLeavingItSwitchesTheModuleOff) {
  // The radio's sweep: 21 levels between 430 and 440 MHz.
  std::string sweep;
  for (int i = 0; i <= 20; ++i) sweep += std::to_string(430000000 + 500000 * i) + " -" + std::to_string(60 + (i * 13) % 60) + "\r\n";
  std::string scenario = "dialect plain\nvalue SPECTRUM = ";
  for (char c : sweep.substr(0, sweep.size() - 2)) scenario += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  ASSERT_NO_FATAL_FAILURE(StartSession(true, scenario + "\n"));
  // The program opens its board at start-up on its fixed line; "Reconnect" on the board's port
  // page opens it on the port the settings name.
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(TapTo("System", 402));
  ASSERT_NO_FATAL_FAILURE(TapTo("System Tools", 239));
  ASSERT_NO_FATAL_FAILURE(TapTo("Managers", 240));
  ASSERT_NO_FATAL_FAILURE(TapTo("Setup Connections", 343));
  ASSERT_NO_FATAL_FAILURE(TapTo("Comm Board Connection", 342));
  ASSERT_NO_FATAL_FAILURE(TapTo("Reconnect", 342));
  ASSERT_TRUE(PollFor([&] { return ReadWhole(boardTranscript_).find("TX board") != std::string::npos; }, 15))
      << ReadWhole(boardTranscript_);
  ASSERT_NO_FATAL_FAILURE(OpenUhf());
  // The menu and the plot share their title, which is all the session reads a screen's id from:
  // the menu is the one with "Start".
  ASSERT_TRUE(session_->Tap("Spectrum Analyzer").Ok());
  ASSERT_TRUE(PollFor([&] { return !session_->Value("Start", "Text").empty(); }, 10)) << Run("GetControlsIds()").text;
  const std::size_t before = ModemTranscript().size();
  ASSERT_TRUE(session_->Tap("Start").Ok());
  ASSERT_TRUE(PollFor([&] { return session_->Value("Start", "Text").empty(); }, 10)) << Run("GetControlsIds()").text;
  EXPECT_EQ(session_->CurrentScreenId(), kAnalyzer);
  std::string heard;
  EXPECT_TRUE(PollFor(
      [&] {
        heard = ModemTranscript().substr(before);
        // The screen's built-in range, 400-470 MHz, kept inside the radio's band by its model.
        return heard.find("scan 406000000 470000000 50000") != std::string::npos;
      },
      30))
      << heard << "\n" << TraceTail();
  // Frames on the program's renderer against the reference's grid and trace for the range, shot
  // until one shows the whole sweep the radio gave.
  const long start = 400000000, stop = 470000000, step = 50000;
  std::ofstream(folder_ / "sweep.txt", std::ios::binary) << sweep;
  const std::string reference = std::string("python3 '") + E2E_PYTHON_SCRIPTS +
                                "/../../../src/Screens/RadioScreens/tests/analyzer_reference.py' check-png --start " +
                                std::to_string(start) + " --stop " + std::to_string(stop) + " --step " + std::to_string(step) +
                                " --sweep '" + (folder_ / "sweep.txt").string() + "' --png '" + (folder_ / "330.png").string() + "'";
  EXPECT_TRUE(PollFor(
      [&] {
        const std::string png = session_->Shot("330-e2e-sweep");
        if (png.empty()) return false;
        {
          std::ofstream frame(folder_ / "330.png", std::ios::binary);
          frame.write(png.data(), std::streamsize(png.size()));
        }
        return !E2e::E2eSession::CommandOutput(reference).empty();
      },
      30))
      << E2e::E2eSession::CommandOutput(reference + " 2>&1 || true") << TraceTail() << ModemTranscript().substr(before);
  const std::size_t boardBefore = ReadWhole(boardTranscript_).size();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Minus").Ok()) << "\"Back\"";
  std::string switched;
  EXPECT_TRUE(PollFor(
      [&] {
        switched = ReadWhole(boardTranscript_).substr(boardBefore);
        return switched.find("PORT MDM OFF") != std::string::npos;
      },
      20))
      << switched << "\n" << TraceTail();
  EXPECT_TRUE(PollFor([&] { return !session_->Value("Start", "Text").empty(); }, 10)) << "back on the menu";
}

}  // namespace
