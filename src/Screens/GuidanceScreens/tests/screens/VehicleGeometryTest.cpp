// The tractor field view takes the vehicle geometry that an accepted tractor apply marks changed.
#include <gtest/gtest.h>

#include <memory>

#include "Controls/Window/tests/render/TestFonts.h"
#include "Core/tests/CoreTestKit.h"
#include "Guidance/EngineParameters.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Loop/CGUI.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"

namespace {

// Gives each test a drawable root and an empty, unloaded field, as the mark is only looked at
// after a real frame.
class GuidanceVehicleGeometryTest : public CoreTest::CoreSettingsTest {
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
  }
  void TearDown() override {
    root_.reset();
    CFntWrap::DeleteInstance();
    StopProgramDrawing();
    // The parameters outlive the test, so they go back to their defaults and no mark is left for
    // the next one.
    Guidance::EngineParameters::Instance() = Guidance::EngineParameters{};
    CoreSettingsTest::TearDown();
  }
  std::unique_ptr<CGUI> root_;
};

TEST_F(GuidanceVehicleGeometryTest, AFrameRebuildsTheMarkedVehicleAndClearsTheMark) {
  new CKP4GuidanceFieldControl(root_.get(), 748, 376);
  // The mark is set after the control is built, so its constructor cannot be what clears it; that
  // has to happen in the refresh or redraw below.
  Guidance::MarkVehicleGeometryChanged();
  CGfxWrap::GetInstance()->Refresh();
  root_->Redraw();
  EXPECT_FALSE(Guidance::EngineParameters::Instance().vehicleGeometryChanged);
}

}  // namespace
