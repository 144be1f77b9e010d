// A slant height too short for the antenna in use, end to end: typed on 252, it is kept as
// entered and the screen shows its rows and nothing more. The pictures of the screens whose looks
// changed with it are kept too (Actions, Stake-Out, the calibration's "Cancel" state, the release
// notes).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"
#include "ScreenView.h"

namespace {

class AntennaSlantScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<E2e::E2eSession>();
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

TEST_F(AntennaSlantScenario, AShortSlantIsKeptAsEnteredWithNoLineOnTheAntennaScreen) {
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Antenna\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 252);
  ASSERT_TRUE(session_->Tap("Slant").Ok());
  ASSERT_TRUE(session_->EnterString("Measured Height", "0.02").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 252);
  ASSERT_TRUE(session_->WaitForValue(
      "Measured Height", "Value", [](const std::string& v) { return v.find("0.02") != std::string::npos; },
      10))
      << session_->Value("Measured Height", "Value");
  for (const E2eView::ViewedObject& object : E2eView::ViewAll(*session_)) {
    EXPECT_NE(object.id, "SlantWarning");
    EXPECT_EQ(object.Property("Text").find("too short"), std::string::npos) << object.id;
  }
  session_->Shot("252-e2e-slant-too-short");
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  EXPECT_EQ(session_->Ini("Stng/Antenna/measured_height").value_or(""), "0.02");
}

TEST_F(AntennaSlantScenario, TheChangedScreensDrawInTheProgram) {
  const struct {
    const char* title;
    int id;
    const char* shot;
  } screens[] = {{"Actions", 4, "4-e2e-pictures"}, {"Stake-Out", 365, "365-e2e-pictures"},
                 {"Release Notes", 234, "234-e2e-list"}, {"Antenna Calibration", 22, "22-e2e-idle"}};
  for (const auto& screen : screens) {
    ASSERT_TRUE(session_->Run(std::string("SwitchToScreen(\"") + screen.title + "\")").Ok()) << screen.title;
    ASSERT_EQ(session_->CurrentScreenId(), screen.id) << screen.title;
    EXPECT_FALSE(session_->Shot(screen.shot).empty()) << screen.title;
  }
  // The calibration's countdown: "Start" becomes the red "Cancel".
  ASSERT_TRUE(session_->Tap("Start").Ok());
  EXPECT_TRUE(session_->WaitForValue("Start", "Text", [](const std::string& v) { return v == "Cancel"; }, 10));
  session_->Shot("22-e2e-cancel");
}

}  // namespace
