// The settings screens end to end, walked from Home: "Field A" saved through key taps on the
// keyboard and recalled in a later run with another mask (the mask is back in the settings file
// and sent to the board again, and the file's double-click mode holds for the buttons at once),
// the factory reset, and "Deutsch" chosen on "Language".

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "E2eSession/E2eSession.h"
#include "ScenarioTraceLines.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHome = 168;
constexpr int kSettings = 249;
constexpr int kSaveSettings = 314;
constexpr int kRecallSettings = 309;
constexpr int kKeyboard = 174;
constexpr int kReset = 290;
constexpr int kMessage = 208;
constexpr int kLanguage = 289;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

// One key of a saved settings file, read as any INI reader would (sections and case kept).
std::string SavedValue(const fs::path& file, const std::string& section, const std::string& key) {
  return Output("python3 -c \"import configparser,sys; c=configparser.RawConfigParser(); c.optionxform=str; "
                "c.read(sys.argv[1]); print(c.get(sys.argv[2], sys.argv[3], fallback='<none>'), end='')\" '" +
                file.string() + "' '" + section + "' '" + key + "'");
}

class SettingsScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void StartSession(E2e::SessionOptions options = {}) {
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }
  // The message screen's second button ("Reset"): the first has the focus. The reset also resets
  // the remote-control settings, so the link may drop at any point after the key; the board
  // hearing the default elevation mask shows that the reset ran (the walk starts on another mask).
  void ConfirmReset() {
    ASSERT_EQ(session_->CurrentScreenId(), kMessage);
    ASSERT_TRUE(session_->WaitForBoard(60000)) << "the board never took up its work";
    ASSERT_TRUE(Run("PressHardwareKey(RIGHT)").Ok());
    (void)Run("PressHardwareKey(ACTION)");
    ASSERT_TRUE(session_->WaitForTranscript("set,/par/lock/elm,10", 30000)) << session_->Transcript();
  }
  // The question box's "Yes", to the right of the focused "No".
  void Yes() {
    ASSERT_TRUE(Run("PressHardwareKey(RIGHT)").Ok());
    ASSERT_TRUE(Run("PressHardwareKey(ACTION)").Ok());
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

// The saved file with the double-click mode switched on in both of its sections (the catalogue
// decides which one the program reads), whatever it held of it before.
std::string WithDoubleClickOn(const std::string& content) {
  static const std::string key = "Stng/Common/DisplayAudio/DoubleClick=";
  std::istringstream lines(content);
  std::string out, line;
  while (std::getline(lines, line)) {
    if (line.compare(0, key.size(), key) == 0) continue;
    out += line + "\n";
    const std::string header = line.substr(0, line.find_last_not_of('\r') + 1);
    if (header == "[FN]" || header == "[Common]") out += key + "on\n";
  }
  return out;
}

TEST_F(SettingsScenario, FieldASavedOnTheKeyboardBringsTheMaskAndTheDoubleClickModeBackWhenRecalled) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Gnss/elevation_mask=15"};
  ASSERT_NO_FATAL_FAILURE(StartSession(options));
  const E2e::CommandResult home = Run("PressHardwareKey(HOME)");
  ASSERT_TRUE(home.Ok()) << home.text;
  ASSERT_EQ(session_->CurrentScreenId(), kHome);
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
  session_->Shot("249-e2e");
  ASSERT_NO_FATAL_FAILURE(Tap("Save Settings", kSaveSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Save New", kKeyboard));
  session_->Shot("174-e2e-save-new");
  // The keys are no automation objects of their own: the keyboard screen takes the text whole.
  const std::string keyboard = session_->CurrentScreenObject();
  const E2e::CommandResult typed = Run("ExecuteControlMethod(\"" + keyboard + "\", \"EnterString\", \"Field A\")");
  ASSERT_TRUE(typed.Ok()) << typed.text;
  ASSERT_EQ(session_->CurrentScreenId(), kSaveSettings);
  session_->Shot("314-e2e-saved");
  const fs::path saved = session_->DataFolder() / "Settings" / "Field A.ini";
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_EQ(SavedValue(saved, "FN", "Stng/Gnss/elevation_mask"), "15");
  // The export holds no secret: it gets the ordinary mode of new files, readable where it is shared.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(static_cast<unsigned>(fs::status(saved).permissions() & fs::perms::all), 0666u & ~mask);
  std::ifstream file(saved);
  const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(session_->Stop(), 0);
  session_.reset();

  // Another day, another mask: the file brings 15 back, and the board hears it.
  E2e::SessionOptions later;
  later.settings = {"Stng/Gnss/elevation_mask=20"};
  later.prepareRoot = [content](const fs::path& root) {
    const fs::path folder = root / "Mounted Volume" / "YQ Data" / "Settings";
    fs::create_directories(folder);
    std::ofstream(folder / "Field A.ini") << WithDoubleClickOn(content);
    return true;
  };
  ASSERT_NO_FATAL_FAILURE(StartSession(later));
  ASSERT_TRUE(session_->WaitForTranscript("print,/par/rcv/model", 60000)) << "the receiver is not connected";
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Recall Settings", kRecallSettings));
  ASSERT_TRUE(Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"0\")").Ok());
  ASSERT_TRUE(session_->Tap("Recall").Ok());
  ASSERT_NO_FATAL_FAILURE(Yes());
  session_->Shot("309-e2e-recalled");
  const auto settingsLines = [this] {
    return E2e::TraceLinesWith(session_->Trace(), {"Settings", "OnReceiverWorkStarted", "ElevationMask"});
  };
  EXPECT_TRUE(session_->WaitForTranscript("set,/par/lock/elm,15", 30000)) << settingsLines();
  // The file's double-click mode holds at once, in this session: on Home a first touch on
  // "Settings" only marks the tile, the second opens it.
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kHome);
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kHome));
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/Gnss/elevation_mask").value_or("<none>"), "15") << settingsLines();
  EXPECT_EQ(session_->Ini("Stng/Common/DisplayAudio/DoubleClick").value_or("<none>"), "on");
  session_.reset();
}

TEST_F(SettingsScenario, FactoryResetLeavesTheDefaultsInTheSettingsFile) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Gnss/elevation_mask=15"};
  ASSERT_NO_FATAL_FAILURE(StartSession(options));
  ASSERT_TRUE(Run("SwitchToScreen(Reset)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kReset);
  session_->Shot("290-e2e");
  ASSERT_NO_FATAL_FAILURE(Tap("Reset to Factory Settings", kMessage));
  ASSERT_NO_FATAL_FAILURE(ConfirmReset());
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/Gnss/elevation_mask").value_or("<none>"), "<none>") << "no stored value: the default";
  session_.reset();
}

TEST_F(SettingsScenario, DeutschChosenOnLanguageIsTheLanguageOfTheProgram) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(Tap("Language", kLanguage));
  ASSERT_TRUE(session_->Tap("de-DE").Ok());
  session_->Shot("289-e2e-deutsch");
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/Common/Language/Language").value_or("<none>"), "de-DE");
  session_.reset();
}

}  // namespace
