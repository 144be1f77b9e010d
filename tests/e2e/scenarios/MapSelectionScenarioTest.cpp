// The map screen's selection and its state machine in the running program: a map of three
// points made by the map tool, the third row chosen on the points list and "To Map": the map
// selects that point (the action key opens it on the edit point screen), and the trace shows the
// first load of the map in the machine's own lines, state by state.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPointsList = 5;
constexpr int kMapScreen = 203;
constexpr int kEditPoint = 195;

class MapSelectionScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    E2e::SessionOptions options;
    options.prepareRoot = [](const fs::path& root) {
      const std::string maps = "maps --data '" + (root / "Mounted Volume" / "YQ Data").string() + "' ";
      return E2e::E2eSession::RunTool(root, maps + "add-point Row P1 52.1 15.2 100") == 0 &&
             E2e::E2eSession::RunTool(root, maps + "add-point Row P2 52.1001 15.2001 101") == 0 &&
             E2e::E2eSession::RunTool(root, maps + "add-point Row P3 52.1002 15.2002 102") == 0 &&
             E2e::E2eSession::RunTool(root, maps + "layer-cs Row 0 CSG_WGS_84 geodetic") == 0;
    };
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(MapSelectionScenario, TheThirdPointChosenOnTheListIsTheOneTheMapSelects) {
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Points").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kPointsList) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Run("ExecuteControlMethod(\"TablePanel\", \"SelectRowByIndex\", \"2\")").Ok());
  EXPECT_FALSE(session_->Shot("5-third-row-e2e").empty());
  const std::size_t mark = session_->Trace().size();
  ASSERT_TRUE(session_->Tap("To Map").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen);
  EXPECT_FALSE(session_->Shot("203-third-point-selected-e2e").empty());

  // The first load of the map: each state left is named before the next one is entered, in the
  // order of the loading road, and no other entry comes between.
  const std::string trace = session_->Trace();
  // Each state under its class name as the type information gives it.
  std::vector<std::string> road = {"NotInitializedState", "LayersLoadingState", "ShapesLoadingState",
                                   "MapControlFillingState", "InitializedState", "ReadyState"};
  for (std::string& state : road) state = "MapScreenStuff::" + state;
  std::size_t at = trace.rfind("State was changed to " + road[0], mark);
  if (at == std::string::npos) at = trace.find("State was changed to " + road[0], mark);
  ASSERT_NE(at, std::string::npos) << "the machine starts in its initial state";
  for (std::size_t i = 1; i < road.size(); ++i) {
    const std::size_t exit = trace.find("Exiting from state  " + road[i - 1] + "\n", at);
    ASSERT_NE(exit, std::string::npos) << "leaving " << road[i - 1];
    const std::size_t entry = trace.find("State was changed to " + road[i] + "\n", exit);
    ASSERT_NE(entry, std::string::npos) << "entering " << road[i];
    EXPECT_EQ(trace.find("State was changed to ", exit), entry) << road[i];
    at = entry;
  }

  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kEditPoint) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Name", "Value"), "P3");
}

}  // namespace
