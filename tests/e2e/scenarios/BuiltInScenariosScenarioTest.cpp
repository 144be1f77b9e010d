// The automation's two built-in scripted runs inside the real program, started by its developer
// switch (YQ_BUILTIN_SCENARIO) and followed through the trace, where each step and the outcome
// are written, with the map buttons in the "YQ" style that the map run names. After "CreateMap"
// the create screen holds the typed name and its abbreviation; "MapView" draws its three stored
// points as one evenly spaced row.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kCreateMap = 199;
constexpr int kMapScreen = 203;
// A sanitizer build on a loaded machine: the map run taps some forty times, each behind a redraw.
constexpr int kRunWaitMs = 240000;

// The trace's lines of the built-in run, for a failure's message.
std::string RunLines(const std::string& trace) {
  std::istringstream lines(trace);
  std::string line, out;
  while (std::getline(lines, line))
    if (line.rfind("Built-in scenario", 0) == 0) out += line + "\n";
  return out;
}

class BuiltInScenarios : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  // Starts the program with the run asked for and waits for its outcome line.
  void StartScenario(const std::string& name) {
    E2e::SessionOptions options;
    options.programEnvironment["YQ_BUILTIN_SCENARIO"] = name;
    // The run drives the program from its first screen on, so Home may never be the screen the
    // host reports: the session is ready once the program's loop runs and the board works.
    options.readyScreen = 0;
    // The map run names the "YQ" buttons over the map: six commands in the right column, the
    // sixth the autoscale cycle with its "disable" picture (the default "QX" has two).
    options.settings.push_back("Stng/Maps/Draw/DebugParameters/UiStyle=YQ");
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
    const std::string done = "Built-in scenario outcome: " + name + " ";
    ASSERT_TRUE(session_->WaitForTrace(done, kRunWaitMs)) << RunLines(session_->Trace());
    // Where the run ended, passed or not.
    session_->Shot("built-in-" + name + "-end-e2e");
  }
  void RunScenario(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(StartScenario(name));
    // The steps before the outcome say which one a failed check followed.
    const std::string done = "Built-in scenario outcome: " + name + " passed";
    ASSERT_NE(session_->Trace().find(done), std::string::npos) << RunLines(session_->Trace());
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(BuiltInScenarios, CreateMapLeavesTheTypedNameOnTheCreateScreen) {
  ASSERT_NO_FATAL_FAILURE(RunScenario("CreateMap"));
  EXPECT_EQ(session_->CurrentScreenId(), kCreateMap) << session_->CurrentScreenObject();
  // The keyboard's text is the map's name and its abbreviation, split at the "$".
  EXPECT_EQ(session_->Value("Name", "Value"), "MapName");
  EXPECT_EQ(session_->Ini("Stng/Maps/DbAbrv").value_or(""), "TST");
}

// The stored points reach the map and a fit with the last one selected keeps all three in view:
// the run's count of drawn points is 3 and its row check passes, so its next step is taken.
TEST_F(BuiltInScenarios, MapViewDrawsTheThreeStoredPointsInAnEvenRow) {
  ASSERT_NO_FATAL_FAILURE(StartScenario("MapView"));
  const std::string lines = RunLines(session_->Trace());
  const std::size_t drawn = lines.find("Built-in scenario: drawn points ");
  ASSERT_NE(drawn, std::string::npos) << lines;
  EXPECT_NE(lines.rfind("Built-in scenario: rendered points 3 ", drawn), std::string::npos) << lines;
  const std::string nextStep = "Built-in scenario: move to (1: 0, 0, 0)\n";
  EXPECT_EQ(lines.substr(lines.find('\n', drawn) + 1, nextStep.size()), nextStep) << lines.substr(drawn);
}

// The whole run: its checks of a selected point after the fits (its three taps on the autoscale
// button, and again after coming back to the map from Home) hold because a fit leaves the point
// under the centre selected, as a centring does.
TEST_F(BuiltInScenarios, MapViewPassesOnTheProgram) {
  ASSERT_NO_FATAL_FAILURE(RunScenario("MapView"));
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
}

}  // namespace
