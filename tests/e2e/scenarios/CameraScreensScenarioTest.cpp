// The camera and media settings end to end: Home, "Settings", "Photo & Voice", "Record Voice",
// then "Video Settings" on the fake camera: three steps up on "Brightness:" are in the settings
// file after the run; "Reset to defaults" after such steps leaves all three at 50.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"
#include "SliderSides.h"

namespace {

// Screen numbers as the host reports them; Tap and the tests compare them with CurrentScreenId()
// to prove that a step landed where it should.
constexpr int kSettings = 249;
constexpr int kPhotoAndVoice = 306;
constexpr int kVoiceSettings = 333;
constexpr int kVideoSettings = 25;

class CameraScreensScenario : public ::testing::Test {
 protected:
  // Also runs after a failed ASSERT, so a session left open midway is still stopped here. A test
  // that has stopped its own session resets the pointer first, which keeps Stop() from being
  // called a second time.
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  // An ASSERT in a helper returns from the helper alone, so callers wrap this and Tap in
  // ASSERT_NO_FATAL_FAILURE to end the test as well.
  void StartSession() {
    session_ = std::make_unique<E2e::E2eSession>(E2e::SessionOptions{});
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  // `opens` is the screen expected after the tap, which is the current one for a control that does
  // not navigate. It is checked once, without waiting.
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(CameraScreensScenario, PhotoAndVoiceReachedFromSettingsAndBrightnessSteppedOnTheVideoSettings) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Photo & Voice", kPhotoAndVoice));
  session_->Shot("306-e2e");
  ASSERT_NO_FATAL_FAILURE(Tap("Record Voice", kVoiceSettings));
  session_->Shot("333-e2e");

  ASSERT_TRUE(Run("SwitchToScreen(\"Video Settings\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kVideoSettings) << session_->CurrentScreenObject();
  // The three taps take the value from its default of 50 to the 80 expected below, ten a tap.
  for (int i = 0; i < 3; ++i) {
    std::string why;
    ASSERT_TRUE(E2eView::TapSliderSide(*session_, "Brightness:", "Contrast:", true, why)) << why;
  }
  session_->Shot("25-e2e-brighter");
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/Camera/Brightness").value_or("<none>"), "80");
  session_.reset();
}

TEST_F(CameraScreensScenario, ResetToDefaultsBringsTheThreePictureSettingsBackToFifty) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_TRUE(Run("SwitchToScreen(\"Video Settings\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kVideoSettings) << session_->CurrentScreenObject();
  struct Step {
    const char* caption;
    const char* below;
    bool up;
  };
  // Each setting is moved off 50, one of them downwards, so a reset that passed over any of them
  // would show in the file.
  for (const Step& step : {Step{"Brightness:", "Contrast:", true}, Step{"Contrast:", "Saturation:", false},
                           Step{"Saturation:", "Reset to defaults", true}}) {
    std::string why;
    ASSERT_TRUE(E2eView::TapSliderSide(*session_, step.caption, step.below, step.up, why)) << step.caption << ": " << why;
  }
  const E2e::CommandResult reset = session_->Tap("Reset to defaults");
  ASSERT_TRUE(reset.Ok()) << reset.text;
  session_->Shot("25-e2e-reset");
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  EXPECT_EQ(session_->Stop(), 0);
  // A setting at its default may be left out of the file.
  for (const char* id : {"Stng/Camera/Brightness", "Stng/Camera/Contrast", "Stng/Camera/Saturation"})
    EXPECT_EQ(session_->Ini(id).value_or("50"), "50") << id;
  session_.reset();
}

}  // namespace
