// The antenna screens drawn headless through the program's EGL wrapper in their gallery states,
// kept as PNGs under $YQ_TEST_KEEP_DIR/screens; every frame shows more than its background.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AntennaScreensFixture.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/AntennaScreens/CKP4AntennaScreen.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"

namespace {

// Drawing, folders, kit world and screen world are built one upon the other, and TearDown takes
// them down in exactly the reverse order.
class AntennaScreensRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so world_ is not used unset.
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    folders_ = std::make_unique<AntennaTestFolders>();
    StartKitWorld();
    world_ = std::make_unique<ScreenWorld>(root_.get());
    // Without animation the frame drawn right after a switch already shows the final picture.
    world_->animation = false;
    world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
  }
  void TearDown() override {
    world_.reset();
    StopKitWorld();
    folders_.reset();
    StopProgramDrawing();
  }
  // The screen in the state, drawn and kept; the screen shown.
  CKP4BaseScreen* Draw(int id, const std::string& state) {
    // Returns null when the switch ended on another screen. A state name without an entry prepares
    // nothing, and the screen is drawn as it opened.
    world_->Manager().SwitchToScreen(id, nullptr, 0);
    CKP4BaseScreen* screen = world_->Manager().GetCurrentScreen();
    if (!screen || screen->GetScreenId() != id) return nullptr;
    for (const ShootStates::State& entry : ShootStates::ForScreen(id))
      if (entry.name == state) entry.prepare(*screen);
    // The focus is cleared so that its highlight does not depend on what was shown before.
    CGUIFocus::SetFocussedObject(nullptr);
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
    // Pictures are kept only if the variable is set and not empty; the list state of screen 256
    // becomes "256-list.png".
    if (const char* keep = std::getenv("YQ_TEST_KEEP_DIR"); keep && *keep) {
      const std::filesystem::path folder = std::filesystem::path(keep) / "screens";
      std::filesystem::create_directories(folder);
      KitScreenshot::SavePng((folder / (std::to_string(id) + "-" + state + ".png")).string());
    }
    return screen;
  }

  std::unique_ptr<AntennaTestFolders> folders_;
  std::unique_ptr<ScreenWorld> world_;
};

TEST_F(AntennaScreensRenderTest, EveryGalleryStateDrawsAndCalibrateShowsWhetherItIsOffered) {
  auto* antenna = dynamic_cast<CKP4AntennaScreen*>(Draw(CKP4AntennaScreen::kScreenId, "initial"));
  ASSERT_NE(antenna, nullptr);
  EXPECT_TRUE(antenna->GetCalibrateButton()->IsGrayedOut()) << "no board: nothing to calibrate";
  // The same screen again: only the state's preparation may turn the button from grey to offered.
  antenna = dynamic_cast<CKP4AntennaScreen*>(Draw(CKP4AntennaScreen::kScreenId, "calibrate-enabled"));
  ASSERT_NE(antenna, nullptr);
  EXPECT_FALSE(antenna->GetCalibrateButton()->IsGrayedOut());

  for (const auto& [id, state] : std::initializer_list<std::pair<int, const char*>>{
           {256, "list"}, {253, "initial"}, {257, "initial"}, {261, "initial"}, {260, "initial"},
           {254, "initial"}, {255, "initial"}}) {
    ASSERT_NE(Draw(id, state), nullptr) << id;
    // Not one colour over the whole frame: controls were drawn.
    const CGUIColor corner = KitScreenshot::ReadPixel(2, 400);
    bool varied = false;
    // Samples up to 9 by 21 points and stops at the first that differs from the reference pixel in
    // red, green or blue; alpha does not count.
    for (int py = 20; py < 480 && !varied; py += 53)
      for (int px = 40; px < 800 && !varied; px += 37) {
        const CGUIColor c = KitScreenshot::ReadPixel(px, py);
        varied = c.r != corner.r || c.g != corner.g || c.b != corner.b;
      }
    EXPECT_TRUE(varied) << id << " " << state;
  }
}

}  // namespace
