// A layer of the map given the system without a transformation ("Unknown") on the edit layer
// screen, in the running program: back on the map the layer is hidden, since such a layer is never
// shown beside others, and its layer button then shows it alone. The map buttons are those of the
// "YQ" style (layers on the right, the layer buttons on the left).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEditLayer = 87, kFavorites = 92, kMaps = 198, kCreateMap = 199, kMapLayers = 196, kMapScreen = 203;

fs::path DataFolder(const fs::path& root) { return root / "Mounted Volume" / "YQ Data"; }

class MapLayersScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    E2e::SessionOptions options;
    options.settings.push_back("Stng/Maps/Draw/DebugParameters/UiStyle=YQ");
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  // The map made in the walk: the database written last.
  fs::path MapDatabase() {
    fs::path newest;
    for (const auto& entry : fs::directory_iterator(DataFolder(session_->DeviceRoot()) / "Maps")) {
      const fs::path database = entry.path() / "data.db";
      if (fs::exists(database) && (newest.empty() || fs::last_write_time(database) > fs::last_write_time(newest)))
        newest = database;
    }
    return newest;
  }
  std::string Sql(const std::string& statement) {
    return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + MapDatabase().string() + "' '" + statement + "' 2>&1");
  }
  // The stored visibility of the map's layers 0 to 9, as the layers screen and the map keep it.
  std::vector<int> Shown() {
    std::istringstream lines(Sql("SELECT State FROM Layers ORDER BY LayerNum"));
    std::vector<int> states;
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) states.push_back(std::stoi(line));
    return states;
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(MapLayersScenario, ALayerWithoutATransformationIsShownOnlyAlone) {
  // A map made on the device: its layers in WGS-84, the first three shown.
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(session_->Tap("Maps").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMaps) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Create Map").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCreateMap) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("MapRightButton:2").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapLayers) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("EditButton:1").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kEditLayer) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Layer coordinate system").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kFavorites) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("Cell:Unknown").Ok()) << "the favourites' rows are found by their names";
  ASSERT_TRUE(session_->Tap("Select").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kEditLayer) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value("Layer coordinate system", "Value"), "Unknown");
  const std::vector<int> before = Shown();
  ASSERT_EQ(before.size(), 10u);
  ASSERT_EQ(before[0], 1);
  ASSERT_EQ(before[1], 1) << "and the layer to be edited beside it";
  ASSERT_EQ(before[2], 1);

  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapLayers) << session_->CurrentScreenObject();
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
  std::vector<int> expected = before;
  expected[1] = 0;
  EXPECT_EQ(Shown(), expected) << "the layer without a transformation is hidden beside the others";
  const std::string system =
      Sql("SELECT Sys FROM CoordSystems JOIN Layers ON Layers.CoordSysID = CoordSystems.ID WHERE LayerNum = 1");
  EXPECT_EQ(system.rfind("CSL_NONE", 0), 0u) << system;

  ASSERT_TRUE(session_->Tap("MapLeftButton:1").Ok());
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0})) << "shown, it is shown alone";
  EXPECT_FALSE(session_->Shot("203-layer-without-transformation-alone-e2e").empty());
}

}  // namespace
