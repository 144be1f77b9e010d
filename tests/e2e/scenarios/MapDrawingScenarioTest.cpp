// Drawing on the map in the running program: a polyline started from Home's "Draw" on 192, its
// layer changed there to "Layer 3", two vertices added (the map's position from 190, then one
// 3 m north and 4 m east of it from 191) and the drawing ended as a polyline: the map database,
// read with sqlite3, holds the polyline and its vertices in layer 3. A second walk changes the
// layer after the first vertex: "Apply" puts that vertex into the new layer with the rest.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMapScreen = 203;
constexpr int kDrawMenu = 194;
constexpr int kPolygon = 192;
constexpr int kAddAbsolutePoint = 190;
constexpr int kRelativePoint = 191;

class MapDrawingScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    E2e::SessionOptions options;
    options.prepareRoot = [](const fs::path& root) {
      const std::string maps = "maps --data '" + (root / "Mounted Volume" / "YQ Data").string() + "' ";
      return E2e::E2eSession::RunTool(root, maps + "add-point Draw P1 52.1 15.2 100") == 0 &&
             E2e::E2eSession::RunTool(root, maps + "layer-cs Draw 0 CSG_WGS_84 geodetic") == 0 &&
             E2e::E2eSession::RunTool(root, maps + "layer-cs Draw 3 CSG_WGS_84 geodetic") == 0;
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
  std::string Sql(const std::string& statement) {
    const fs::path database = session_->DataFolder() / "Maps" / "Draw" / "data.db";
    return E2e::E2eSession::CommandOutput("sqlite3 -bail -cmd '.timeout 20000' '" + database.string() + "' \"" + statement +
                                          "\" 2>&1");
  }
  void BackToTheDrawing() {
    ASSERT_TRUE(session_->Run("SwitchToScreen(\"Polygon/Polyline\")").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kPolygon) << session_->CurrentScreenObject();
  }
  // From the map (loaded by its key, as a user's first look at it does) through Home's "Draw".
  void OpenTheDrawing() {
    ASSERT_TRUE(session_->Run("PressHardwareKey(F2)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    ASSERT_TRUE(session_->Tap("Draw").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kDrawMenu) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->Tap("Polygon/Polyline").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kPolygon) << session_->CurrentScreenObject();
  }
  // The layer's value button opens the map's layers; "Layer 3" pressed there is stored and the
  // drawing's screen comes back with it.
  void ChooseLayer3() {
    ASSERT_TRUE(session_->Tap("Layer").Ok());
    ASSERT_NE(session_->CurrentScreenId(), kPolygon) << "the layer button opened nothing";
    const E2e::CommandResult pressed = session_->Tap("Layer 3");
    ASSERT_TRUE(pressed.Ok()) << pressed.text << " on " << session_->CurrentScreenObject();
    ASSERT_EQ(session_->CurrentScreenId(), kPolygon) << session_->CurrentScreenObject();
    EXPECT_EQ(session_->Value("Layer", "Value"), "Layer 3");
  }
  // The map's position from 190.
  void AddAbsoluteVertex() {
    ASSERT_TRUE(session_->Tap("Add Point Absolute").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kAddAbsolutePoint) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
    ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
    ASSERT_NO_FATAL_FAILURE(BackToTheDrawing());
  }
  // 3 m north and 4 m east of the last from 191.
  void AddRelativeVertex() {
    ASSERT_TRUE(session_->Tap("Add Point Relative").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kRelativePoint) << session_->CurrentScreenObject();
    ASSERT_TRUE(session_->EnterString("North", "3").Ok());
    ASSERT_TRUE(session_->EnterString("East", "4").Ok());
    ASSERT_TRUE(session_->EnterString("Up", "0").Ok());
    ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Create";
    ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();
    ASSERT_NO_FATAL_FAILURE(BackToTheDrawing());
  }
  // The layer numbers of the polylines, then of their vertices, as the map database holds them.
  std::string PolylineLayers() {
    return Sql("SELECT group_concat(l.LayerNum) FROM GeometryObjects g JOIN Layers l ON g.Layer = l.ID WHERE "
               "g.OType = 5");
  }
  std::string VertexLayers() {
    return Sql("SELECT group_concat(l.LayerNum) FROM ObjectSets s JOIN GeometryObjects p ON p.ID = s.ObjID "
               "JOIN Layers l ON p.Layer = l.ID JOIN GeometryObjects o ON o.ID = s.SetID WHERE o.OType = 5");
  }
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(MapDrawingScenario, APolylineDrawnAfterItsLayerWasChangedLiesInThatLayer) {
  ASSERT_NO_FATAL_FAILURE(OpenTheDrawing());
  EXPECT_EQ(session_->Value("Layer", "Value"), "Layer 0");
  ASSERT_NO_FATAL_FAILURE(ChooseLayer3());
  ASSERT_NO_FATAL_FAILURE(AddAbsoluteVertex());
  EXPECT_EQ(session_->Value("Point Order", "Value"), "2");
  EXPECT_EQ(session_->Value("Layer", "Value"), "Layer 3") << "the choice stays with the drawing";
  ASSERT_NO_FATAL_FAILURE(AddRelativeVertex());
  EXPECT_EQ(session_->Value("Point Order", "Value"), "3");
  EXPECT_FALSE(session_->Shot("192-two-vertices-layer3-e2e").empty());

  // "End as Polyline" applies the screen and asks; the question's "Yes" is to the right of the
  // focused "No".
  ASSERT_TRUE(session_->Tap("End as Polyline").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(RIGHT)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kMapScreen) << session_->CurrentScreenObject();

  EXPECT_EQ(PolylineLayers(), "3\n") << "one polyline, in layer 3\n"
                                    << Sql("SELECT OType, Name, hex(Layer) FROM GeometryObjects");
  EXPECT_EQ(
      Sql("SELECT count(*) FROM ObjectSets s JOIN GeometryObjects l ON l.ID = s.SetID WHERE l.OType = 5"),
      "2\n")
      << "its two vertices";
  EXPECT_EQ(VertexLayers(), "3,3\n") << "its vertices lie in its layer";
}

// The layer changed once the polyline has its first vertex (stored in layer 0): the next vertex
// and "Apply" put the whole polyline, the first vertex too, into the new layer.
TEST_F(MapDrawingScenario, ALayerChangedOnAPolylineBegunTakesItsFirstVerticesAlong) {
  ASSERT_NO_FATAL_FAILURE(OpenTheDrawing());
  ASSERT_NO_FATAL_FAILURE(AddAbsoluteVertex());
  EXPECT_EQ(VertexLayers(), "0\n") << "the first vertex, in the layer of the moment";
  ASSERT_NO_FATAL_FAILURE(ChooseLayer3());
  ASSERT_NO_FATAL_FAILURE(AddRelativeVertex());
  EXPECT_EQ(session_->Value("Point Order", "Value"), "3");
  ASSERT_TRUE(session_->Tap("BottomStatusBar:Plus").Ok()) << "Apply";

  EXPECT_EQ(PolylineLayers(), "3\n") << Sql("SELECT OType, Name, hex(Layer) FROM GeometryObjects");
  EXPECT_EQ(VertexLayers(), "3,3\n") << "both vertices in the chosen layer";
}

}  // namespace
