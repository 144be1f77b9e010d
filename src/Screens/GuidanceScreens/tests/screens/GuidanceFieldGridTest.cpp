// The tractor field view and the hydro view share one ground grid: the field view draws it at the
// step the hydro view left, and never puts a step of its own into it.
#include <gtest/gtest.h>

#include <memory>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Controls/Window/tests/render/TestFonts.h"
#include "Core/tests/CoreTestKit.h"
#include "Guidance/EngineParameters.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Loop/CGUI.h"
#include "Screens/Bases/GuidanceDrawing/GridState.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"

namespace {

class GuidanceFieldGridTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    CFntWrap::SetInstance(new CFntWrapFreeTypeGL(0));
    LoadTestFonts();
    root_ = std::make_unique<CGUI>(0, 0, 800, 480, 5);
    auto& session = Guidance::GuidanceSession::Instance();
    session.Engine().ClearField();
    Guidance::ViewMode = 0;
    session.fieldLoaded = false;
    Guidance::Grid() = Guidance::GridState{};
  }
  void TearDown() override {
    Guidance::Grid() = Guidance::GridState{};
    root_.reset();
    CFntWrap::DeleteInstance();
    StopProgramDrawing();
    Guidance::EngineParameters::Instance() = Guidance::EngineParameters{};
    CoreSettingsTest::TearDown();
  }
  std::unique_ptr<CGUI> root_;
};

}  // namespace

TEST_F(GuidanceFieldGridTest, TheFieldViewDrawsTheGridAtTheStepTheHydroViewLeft) {
  const int32_t hydroStep = 20;
  Guidance::SetGridStep(&hydroStep);
  new CKP4GuidanceFieldControl(root_.get(), 748, 376);
  CGfxWrap::GetInstance()->Refresh();
  root_->Redraw();
  const Guidance::GridState& grid = Guidance::Grid();
  EXPECT_EQ(grid.step, hydroStep);
  ASSERT_FALSE(grid.vertices.empty()) << "the frame draws the grid";
  // The disc's lines lie at the hydro step: 4 vertices for the diameters, 8 for every step inside.
  const auto steps = static_cast<std::size_t>((grid.radius - 1) / hydroStep);
  EXPECT_EQ(grid.vertices.size(), 4u + 8u * steps);
}
