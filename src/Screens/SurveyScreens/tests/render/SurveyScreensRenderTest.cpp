// The point survey screen and the code browser drawn headless through the program's EGL
// wrapper: the browser's information area shows its blue tint, and the pictures are kept for a
// look when YQ_TEST_KEEP_DIR is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/tests/render/RenderTestSupport.h"
#include "Screens/Integration/tests/ScreenWalkHarness.h"
#include "Screens/SurveyScreens/SelectCodeScreen.h"
#include "Screens/SurveyScreens/SurveyTypeScreens.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"

bool SelectCodeScreenRegistered();
bool SurveyTypeScreensRegistered();

namespace {

// The survey reads the program's settings model, as in the program.
class SurveySettings : public SURVEY::ISettingsAccess {
 public:
  std::wstring GetText(const std::string& path) override { return Settings::GetValueTextById(path); }
  void SetText(const std::string& path, const std::wstring& text) override { Settings::SetValueTextById(path, text, 0); }
  bool IsOn(const std::string& path) override { return Settings::GetValueBoolById(path); }
};

class SurveyScreensRenderTest : public KitWorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SelectCodeScreenRegistered() && SurveyTypeScreensRegistered());
    ASSERT_TRUE(StartProgramDrawing()) << "headless EGL is not available";
    StartKitWorld();
    world_ = std::make_unique<ScreenWorld>(root_.get());
    world_->animation = false;
    // The survey forms read their rows from the survey manager, which the program always has.
    SURVEY::SurveyEnvironment environment;
    environment.settings = &surveySettings_;
    SURVEY::SetSurveyEnvironment(environment);
    survey_ = std::make_unique<SURVEY::SurveyManager>();
    world_->Manager().SwitchToScreen(kWalkHomeId, nullptr, 0);
  }
  void TearDown() override {
    world_.reset();
    survey_.reset();
    SURVEY::SetSurveyEnvironment({});
    StopKitWorld();
    StopProgramDrawing();
  }
  CKP4BaseScreen* Draw(int id, const std::string& picture) {
    world_->Manager().SwitchToScreen(id, nullptr, 0);
    CGUIFocus::SetFocussedObject(nullptr);
    CGfxWrap::GetInstance()->Refresh();
    root_->Redraw();
    if (const char* keep = std::getenv("YQ_TEST_KEEP_DIR"); keep && *keep) {
      std::filesystem::create_directories(std::filesystem::path(keep) / "screens");
      KitScreenshot::SavePng((std::filesystem::path(keep) / "screens" / picture).string());
    }
    return world_->Manager().GetCurrentScreen();
  }

  SurveySettings surveySettings_;
  std::unique_ptr<SURVEY::SurveyManager> survey_;
  std::unique_ptr<ScreenWorld> world_;
};

TEST_F(SurveyScreensRenderTest, TheCodeBrowsersInformationAreaIsTintedAndTheSurveyScreenIsDrawn) {
  ASSERT_NE(dynamic_cast<CKP4PointSurveyScreen*>(Draw(CKP4PointSurveyScreen::kScreenId, "220-default.png")), nullptr);
  auto* browser = dynamic_cast<SelectCodeScreen*>(Draw(SelectCodeScreen::kScreenId, "244-default.png"));
  ASSERT_NE(browser, nullptr);
  // Right of the area's labels, inside the area.
  const CGUIRect area = browser->GetInfoLabels().front()->GetAbsRect();
  const CGUIColor c = KitScreenshot::ReadPixel(int(area.x1) - 10, int(area.y1) + 4);
  // The theme tints its button piece with the area's colour: blue over the neutral grey.
  EXPECT_GT(int(c.b), int(c.r) + 20);
  const CGUIRect cell = browser->GetCells().front()->GetAbsRect();
  const CGUIColor plain = KitScreenshot::ReadPixel(int(cell.x1) + 8, int((cell.y1 + cell.y2) / 2));
  EXPECT_LT(int(plain.b), int(plain.r) + 20) << "a code cell is not tinted";
}

}  // namespace
