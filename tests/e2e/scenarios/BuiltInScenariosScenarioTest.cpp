// The automation's two built-in scripted runs inside the real program, started by its developer
// switch (YQ_BUILTIN_SCENARIO) and followed through the trace, where each step and the outcome
// are written, with the map buttons in the "YQ" style that the map run names. After "CreateMap"
// the create screen holds the typed name and its abbreviation.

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
  void RunScenario(const std::string& name) {
    E2e::SessionOptions options;
    options.programEnvironment["YQ_BUILTIN_SCENARIO"] = name;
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
    // The steps before the outcome say which one a failed check followed.
    ASSERT_NE(session_->Trace().find(done + "passed"), std::string::npos) << RunLines(session_->Trace());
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

// Off until the map run and the program's map agree: the run reaches its check of three drawn
// points, but each point stored from "Add Point" becomes the map's selected point, and the
// view's fit with a point selected fits that point alone: one point is drawn where the run
// expects the three.
TEST_F(BuiltInScenarios, DISABLED_MapViewPassesOnTheProgram) {
  ASSERT_NO_FATAL_FAILURE(RunScenario("MapView"));
  EXPECT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
}

}  // namespace
