// The automation's two built-in scripted runs against the whole program on the simulated board.
// Nothing in the program starts them, so the program runs inside this test process, as the
// gallery tool runs it (its GUI loop on the main thread), and a thread of the test runs the
// scenario over the program's automation commands, then ends the program. A step recorder of the
// test's own says which step a failed check followed. After "CreateMap" the create screen holds
// the typed name and its abbreviation; "MapView" (the map buttons in the "YQ" style that it
// names) draws its three stored points as one evenly spaced row and passes whole. The same run of
// the whole program shows a settings file recalled away from the language screen bringing its
// language to the translated texts.

#include "ProgramTestSupport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AutoTests/Commands/ScreenCommands.h"
#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Scenarios/ScenarioUi.h"
#include "AutoTests/Scenarios/Scenarios.h"
#include "Commands/ApplicationCommands.h"
#include "Commands/DelegatedCommand.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "Localization/Translate.h"
#include "Platform/kp4_wince/AppStartup_Linux.h"
#include "Platform/kp4_wince/AppStrategyQX.h"
#include "Platform/kp4_wince/ProgramOptions.h"
#include "Scenario.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Simulator.h"
#include "Utils/Text/TextConversion.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCreateMap = 199;
constexpr int kMapScreen = 203;
// A sanitizer build on a loaded machine: the map run taps some forty times, each behind a redraw.
constexpr auto kRunWait = std::chrono::seconds(240);
// From the program's start to its first settled screen.
constexpr auto kStartWait = std::chrono::seconds(240);

std::string Text(const Cartavel::MarshalUnivCoord& c) {
  std::ostringstream out;
  out << "(" << c.kind << ": " << c.x << ", " << c.y << ", " << c.z << ")";
  return out.str();
}

// The program's form of every step, each step and reading written down before the next one.
class RecordingUi : public AutoTests::IScenarioUi {
 public:
  RecordingUi() : ui_(AutoTests::CreateCommandScenarioUi()) {}
  void SwitchToScreen(int screenId) override {
    Note("switch to " + std::to_string(screenId));
    ui_->SwitchToScreen(screenId);
  }
  void Tap(const std::string& id) override {
    Note("tap " + id);
    ui_->Tap(id);
  }
  void Press(int keyCode) override {
    Note("press " + std::to_string(keyCode));
    ui_->Press(keyCode);
  }
  void MoveTo(const Cartavel::MarshalUnivCoord& coord) override {
    Note("move to " + Text(coord));
    ui_->MoveTo(coord);
  }
  void EnterText(const std::wstring& text) override {
    Note("enter " + Util::WideToUtf8(text));
    ui_->EnterText(text);
  }
  int ScreenId() override { return Read("screen", ui_->ScreenId()); }
  std::string Value(const std::string& id, const std::string& property) override {
    const std::string value = ui_->Value(id, property);
    Note("value of " + id + ", " + property + " is \"" + value + "\"");
    return value;
  }
  int IsPointSelected() override { return Read("point selected", ui_->IsPointSelected()); }
  int IsLayerVisible(int layer) override {
    return Read("layer " + std::to_string(layer) + " visible", ui_->IsLayerVisible(layer));
  }
  Cartavel::MarshalUnivCoord MapCoord() override {
    const Cartavel::MarshalUnivCoord coord = ui_->MapCoord();
    Note("map coordinate is " + Text(coord));
    return coord;
  }
  bool SameCoordinate(const Cartavel::MarshalUnivCoord& a, const Cartavel::MarshalUnivCoord& b) override {
    return ui_->SameCoordinate(a, b);
  }
  unsigned RenderedPointCount() override {
    const unsigned count = ui_->RenderedPointCount();
    Note("rendered points " + std::to_string(count));
    return count;
  }
  std::vector<OpenGL::Vertex2> PreTransformedPoints() override {
    std::vector<OpenGL::Vertex2> points = ui_->PreTransformedPoints();
    std::ostringstream out;
    for (const OpenGL::Vertex2& p : points) out << " (" << p.x << ", " << p.y << ")";
    Note("drawn points" + out.str());
    return points;
  }

  std::vector<std::string> Steps() const {
    std::lock_guard<std::mutex> guard(lock_);
    return steps_;
  }
  std::string Listing() const {
    std::string out;
    for (const std::string& step : Steps()) out += step + "\n";
    return out;
  }

 private:
  void Note(const std::string& step) {
    std::lock_guard<std::mutex> guard(lock_);
    steps_.push_back(step);
  }
  int Read(const std::string& what, int value) {
    Note(what + " " + std::to_string(value));
    return value;
  }
  std::unique_ptr<AutoTests::IScenarioUi> ui_;
  mutable std::mutex lock_;
  std::vector<std::string> steps_;
};

class BuiltInScenarios : public ProgramTest::ProgramRootTest {
 protected:
  void SetUp() override {
    ProgramRootTest::SetUp();
    ::setenv("YQ_PROGRAM_DIR", ProgramTest::ProgramFolder().c_str(), 1);
    {
      std::ofstream ini(DataFolder() / "KP4Settings.ini");
      ini << "[Common]\nStng/Common/System/Debug=on\n\n[F2]\n"
          // The map run names the "YQ" buttons over the map: six commands in the right column,
          // the sixth the autoscale cycle with its "disable" picture (the default "QX" has two).
          << "Stng/Maps/Draw/DebugParameters/UiStyle=YQ\n";
    }
    ProgramTest::ReloadProgramRoots();
    // The board as the program's start finds it: its three ports, the corrections port the line
    // of serial port A.
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::LoadScenarioFile(std::string(YQ_SOURCE_DIR) + "/tools/GnssBoardSim/scenarios/stakeout-walk.txt",
                                          scenario, error))
        << error;
    board_ = std::make_unique<GnssSim::Simulator>(scenario);
    ASSERT_TRUE(board_->AddLocalChannel(L"GTA1", "/dev/ser/b"));
    ASSERT_TRUE(board_->AddLocalChannel(L"GTA2", "/dev/ser/c"));
    ASSERT_TRUE(board_->AddLocalChannel(L"GTA3", "/dev/ser/a"));
    ASSERT_TRUE(board_->Start());
  }
  void TearDown() override {
    if (board_) board_->Stop();
    board_.reset();
    ::unsetenv("YQ_PROGRAM_DIR");
    ProgramTest::ReloadProgramRoots();
    ProgramRootTest::TearDown();
  }

  // The program runs on this thread; `run` runs on a thread of its own once the first screen has
  // settled, and the program ends after it. Returns the program's exit code; `started` tells
  // whether `run` was reached.
  int RunProgramWith(const std::function<void()>& run, bool& started) {
    std::atomic<bool> looping{false}, ended{false};
    std::mutex lock;
    std::condition_variable changed;
    bool driven = false;
    CGUICommandHandler::Instance().RemoveAllCommands();
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new ::Commands::DelegatedCommand([&] { looping = true; })));
    std::thread driver([&] {
      const auto deadline = std::chrono::steady_clock::now() + kStartWait;
      while (!looping && !ended && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (looping && !ended) {
        // The first screen has been drawn and the input is settled before the first step.
        AutoTests::RunCommandAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([] {})));
        started = true;
        run();
      }
      {
        std::lock_guard<std::mutex> guard(lock);
        driven = true;
      }
      changed.notify_all();
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ExitCommand()));
    });
    // A run that never gets an idle interface gives up its waits, so its remaining steps fail.
    std::thread watchdog([&] {
      std::unique_lock<std::mutex> guard(lock);
      if (changed.wait_for(guard, kStartWait + kRunWait, [&] { return driven; })) return;
      ADD_FAILURE() << "the run did not end in time";
      if (AutoTests::UiBusyState* busy = AutoTests::GetCurrentBusyState()) busy->Abandon();
    });
    AppStrategyQX strategy;
    AppStartup::AppStartup_Linux startup;
    const int result = AppStartup::RunProgram(L"", &strategy, &startup);
    ended = true;
    driver.join();
    watchdog.join();
    return result;
  }

  // "passed", or "failed: <reason>".
  static std::string Outcome(const std::function<void()>& scenario) {
    try {
      scenario();
    } catch (const std::exception& error) {
      return std::string("failed: ") + error.what();
    }
    return "passed";
  }

  // Where the run ended, kept for a look when the run asks for it.
  static void Shot(const std::string& name) {
    const char* keep = std::getenv("YQ_TEST_KEEP_DIR");
    if (!keep || !*keep) return;
    const fs::path folder = fs::path(keep) / "screens";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::string png = (folder / (name + ".png")).string();
    AutoTests::RunCommandAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([png] { KitScreenshot::SavePng(png); })));
  }

  // The setting's value in the current group's section of the settings file, else "".
  std::string Ini(const std::string& settingId) const {
    std::ifstream in(DataFolder() / "KP4Settings.ini");
    std::string line, section, value;
    const std::string key = settingId + "=";
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() == '[') section = line.substr(1, line.find(']') - 1);
      if (section == "F2" && line.compare(0, key.size(), key) == 0) value = line.substr(key.size());
    }
    return value;
  }

  std::unique_ptr<GnssSim::Simulator> board_;
};

TEST_F(BuiltInScenarios, CreateMapLeavesTheTypedNameOnTheCreateScreen) {
  RecordingUi ui;
  std::string outcome, name;
  int screen = 0;
  bool started = false;
  const int result = RunProgramWith(
      [&] {
        outcome = Outcome([&] { AutoTests::CreateMapScenario(ui); });
        Shot("built-in-CreateMap-end");
        screen = AutoTests::ReadCurrentScreenId();
        name = AutoTests::ReadControlValue("Name", AutoTests::PropertyKey("Value"));
      },
      started);
  EXPECT_EQ(result, 0) << "YQ ends cleanly after the scenario";
  ASSERT_TRUE(started) << "the program never showed its first screen";
  ASSERT_EQ(outcome, "passed") << ui.Listing();
  EXPECT_EQ(screen, kCreateMap);
  // The keyboard's text is the map's name and its abbreviation, split at the "$".
  EXPECT_EQ(name, "MapName");
  EXPECT_EQ(Ini("Stng/Maps/DbAbrv"), "TST");
}

// The stored points reach the map and a fit with the last one selected keeps all three in view:
// the run's count of drawn points is 3 and its row check passes, so its next step is taken.
TEST_F(BuiltInScenarios, MapViewDrawsTheThreeStoredPointsInAnEvenRow) {
  RecordingUi ui;
  bool started = false;
  EXPECT_EQ(RunProgramWith([&] { Outcome([&] { AutoTests::MapViewScenario(ui); }); }, started), 0);
  ASSERT_TRUE(started) << "the program never showed its first screen";
  const std::vector<std::string> steps = ui.Steps();
  std::size_t drawn = 0;
  while (drawn < steps.size() && steps[drawn].rfind("drawn points", 0) != 0) ++drawn;
  ASSERT_LT(drawn, steps.size()) << ui.Listing();
  ASSERT_GT(drawn, 0u);
  EXPECT_EQ(steps[drawn - 1], "rendered points 3") << ui.Listing();
  ASSERT_LT(drawn + 1, steps.size()) << ui.Listing();
  EXPECT_EQ(steps[drawn + 1], "move to (1: 0, 0, 0)") << ui.Listing();
}

// The whole run through the program's own form of the scenario: its checks of a selected point
// after the fits (its three taps on the autoscale button, and again after coming back to the map
// from Home) hold because a fit leaves the point under the centre selected, as a centring does.
TEST_F(BuiltInScenarios, MapViewPassesOnTheProgram) {
  std::string outcome;
  int screen = 0;
  bool started = false;
  EXPECT_EQ(RunProgramWith(
                [&] {
                  outcome = Outcome([] { AutoTests::MapViewScenario(); });
                  Shot("built-in-MapView-end");
                  screen = AutoTests::ReadCurrentScreenId();
                },
                started),
            0);
  ASSERT_TRUE(started) << "the program never showed its first screen";
  EXPECT_EQ(outcome, "passed");
  EXPECT_EQ(screen, kMapScreen);
}

// No setting, switch or start-up step runs a scenario: a developer's old switch in the
// environment leaves the program on Home, each screen switch of the start the one to Home.
TEST_F(BuiltInScenarios, TheProgramRunsNoneOfItsOwn) {
  ::setenv("YQ_BUILTIN_SCENARIO", "CreateMap", 1);
  int screen = 0;
  bool started = false;
  const int result = RunProgramWith(
      [&] {
        for (int turn = 0; turn < 3; ++turn)
          AutoTests::RunCommandAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([] {})));
        screen = AutoTests::ReadCurrentScreenId();
      },
      started);
  ::unsetenv("YQ_BUILTIN_SCENARIO");
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(started) << "the program never showed its first screen";
  EXPECT_EQ(screen, 168);
  std::istringstream lines(Trace());
  std::string line;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line.find("Built-in scenario"), std::string::npos) << line;
    if (line.rfind("PrepareScreenSwitching to ", 0) == 0) {
      EXPECT_EQ(line, "PrepareScreenSwitching to \"Home\"");
    }
  }
}

// A settings file recalled while the language screen is not shown (as Recall Settings, a reset
// or the remote control change it) brings its language to the texts of the running program.
TEST_F(BuiltInScenarios, ARecalledSettingsFileBringsItsLanguageToTheRunningProgram) {
  const fs::path file = DataFolder() / "German.ini";
  std::ofstream(file) << "[Common]\nStng/Common/Language/Language=de-DE\n";
  std::wstring before, after;
  bool recalled = false, started = false;
  const auto language = [] {
    Localization::IStringResourceProvider* provider = GetStringResourceProvider();
    return std::wstring(provider && provider->GetLanguage() ? provider->GetLanguage() : L"");
  };
  const int result = RunProgramWith(
      [&] {
        AutoTests::RunCommandAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([&] {
          before = language();
          Settings::ISettingObjectModel* model = Settings::GetSettingObjectModel();
          recalled = model && model->LoadFrom(file.wstring());
        })));
        // The change is handed over through the GUI thread's queue, behind the recall.
        AutoTests::RunCommandAndWait(CGUICommandPtr(new ::Commands::DelegatedCommand([&] { after = language(); })));
      },
      started);
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(started) << "the program never showed its first screen";
  ASSERT_TRUE(recalled);
  EXPECT_EQ(before, L"en-US");
  EXPECT_EQ(after, L"de-DE");
}

}  // namespace
