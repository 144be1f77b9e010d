// The battery graph drawn headless on Mesa: the dots land where the plot's geometry puts them,
// in their curve's colour, and only the shown quantities and value kinds are drawn.

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "DeviceManager/CPowerStatistics.h"
#include "Enumerations/StyleEnumerations.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Screens/StatusScreens/StatisticGraph.h"

namespace {

class StatisticGraphRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    StartKitWorld();
    graph_ = new PowerStat::StatisticGraph(root_.get(), PowerStat::StatisticGraph::kWidth,
                                           PowerStat::StatisticGraph::kHeight);
    graph_->SetSource(&statistics_);
    graph_->SetShowReader([this](const char* id) { return shown_.count(id) > 0; });
  }
  void TearDown() override {
    StopKitWorld();
    StopProgramDrawing();
  }
  void Frame() {
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  // Whether a pixel near (x, y) of the screen (top-left origin) has the colour.
  bool ColourNear(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba(3 * 3 * 4);
    if (!CGfxWrap::GetInstance()->ReadPixels(x - 1, 480 - 1 - (y + 1), 3, 3, rgba.data())) return false;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
      if (rgba[i] == r && rgba[i + 1] == g && rgba[i + 2] == b) return true;
    return false;
  }

  CPowerStatistics statistics_;
  std::set<std::string> shown_ = {"Stng/Common/Power/Graph/BatLeftVoltage",
                                  "Stng/Common/Power/Graph/Show_InstantValue"};
  PowerStat::StatisticGraph* graph_ = nullptr;
};

TEST_F(StatisticGraphRenderTest, DotsLandAtTheirPlaceInTheCurveColour) {
  PowerStatRecord older, newer;
  older.values[0][0] = 9.0;  // top of the range
  newer.values[0][0] = 7.0;  // (9 - 7) / 4 x 234 + 14 = 131
  newer.values[2][0] = 1.0;  // not shown
  statistics_.Add(older);
  statistics_.Add(newer);
  Frame();
  EXPECT_EQ(graph_->GetLastPointCount(), 2);
  EXPECT_TRUE(ColourNear(755, 131, 0, 255, 0));
  // One minute older: 23.9 / 60 pixels to the left.
  EXPECT_TRUE(ColourNear(755, 14, 0, 255, 0));
  EXPECT_FALSE(ColourNear(755, 248, 0, 255, 0));

  shown_.erase("Stng/Common/Power/Graph/Show_InstantValue");
  graph_->InvalidateArea();
  Frame();
  EXPECT_EQ(graph_->GetLastPointCount(), 0);
  EXPECT_FALSE(ColourNear(755, 131, 0, 255, 0));
}

// The dots are drawn in the program's 2D brackets with the wide-line blending on: neither the
// blending nor the width outlives the graph's drawing, and the dots keep their place and colour.
TEST_F(StatisticGraphRenderTest, TheDotsBlendingAndWidthEndWithTheGraph) {
  PowerStatRecord record;
  record.values[0][0] = 7.0;
  statistics_.Add(record);
  Frame();
  glDisable(GL_BLEND);
  glLineWidth(1);
  graph_->DoPostDraw();
  EXPECT_EQ(graph_->GetLastPointCount(), 1);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLfloat width = 0;
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 1.0f);
  EXPECT_TRUE(ColourNear(755, 131, 0, 255, 0));
}

TEST_F(StatisticGraphRenderTest, ThePlotPictureIsTheBackgroundAndGivesTheSize) {
  const std::pair<unsigned, unsigned> picture = GetImageSize(IMG_CONTROLS_BATTERY_BATSTATISTICS_2X);
  ASSERT_GT(picture.first, 0u);
  EXPECT_EQ(graph_->GetWidth(), static_cast<eC_Value>(picture.first + 1));
  EXPECT_EQ(graph_->GetHeight(), static_cast<eC_Value>(picture.second + 1));
  Frame();
  // Without records only the picture shows: no line of the graph's own at the ranges' ends.
  EXPECT_TRUE(ColourNear(400, 14, 255, 255, 255));
  EXPECT_FALSE(ColourNear(400, 14, 160, 160, 160));
  EXPECT_FALSE(ColourNear(400, 248, 160, 160, 160));
}

}  // namespace
