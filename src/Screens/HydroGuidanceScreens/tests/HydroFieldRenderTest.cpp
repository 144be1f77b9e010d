// The hydro guidance view drawn headless on Mesa.
#include <gtest/gtest.h>

#include <vector>

#include "Controls/Integration/tests/WidgetPanelHarness.h"
#include "Guidance/EngineParameters.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"

namespace {

class HydroFieldRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    StartKitWorld();
    auto& state = HydroGuidanceScreens::HydroSession::Instance().State();
    HydroGuidance::InitDisplayDefaults(state.settings);
    state.ResetState();
    state.vesselPosition = {};
    state.heading = {1, 0, 0};
    state.settings.orientationType = true;
    state.freeMove = false;
    Guidance::EngineParameters::Instance().simulatorOn = false;
    savedSky_ = Guidance::GuidanceSession::Instance().View().sky;
  }
  void TearDown() override {
    Guidance::GuidanceSession::Instance().View().sky = savedSky_;
    StopKitWorld();
    StopProgramDrawing();
  }
  void Frame() {
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
  }
  CGUIColor PixelAt(int x, int y) {
    std::vector<uint8_t> rgba(4);
    if (!CGfxWrap::GetInstance()->ReadPixels(x, 480 - 1 - y, 1, 1, rgba.data())) return {};
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }

  Guidance::Rgba savedSky_;
};

TEST_F(HydroFieldRenderTest, TheDriversViewShowsTheSkyColourOfTheSettingsAboveTheHorizon) {
  Guidance::GuidanceSession::Instance().View().sky = {1, 0, 1, 1};
  auto* field = new CKP4HGFieldControl(root_.get(), 400, 300, 77);
  field->SetViewMode(1);
  Frame();
  // The top rows lie above the horizon and above the first line of texts.
  const CGUIColor sky = PixelAt(200, 2);
  EXPECT_EQ(sky.r, 255);
  EXPECT_EQ(sky.g, 0);
  EXPECT_EQ(sky.b, 255);
}

// The ground is laid around the vessel: a view moved by hand far from it looks at the sky colour.
TEST_F(HydroFieldRenderTest, AViewMovedFarFromTheVesselShowsNoGround) {
  Guidance::GuidanceSession::Instance().View().sky = {1, 0, 1, 1};
  auto& state = HydroGuidanceScreens::HydroSession::Instance().State();
  new CKP4HGFieldControl(root_.get(), 400, 300, 77);
  Frame();
  const CGUIColor ground = PixelAt(200, 150);
  EXPECT_FALSE(ground.r == 255 && ground.g == 0 && ground.b == 255) << "the vessel's own view stands on the ground";
  state.freeMove = true;
  state.viewCentre = {10000, 10000, 0};
  Frame();
  const CGUIColor far = PixelAt(200, 150);
  EXPECT_EQ(far.r, 255);
  EXPECT_EQ(far.g, 0);
  EXPECT_EQ(far.b, 255);
  state.freeMove = false;
}

}  // namespace
