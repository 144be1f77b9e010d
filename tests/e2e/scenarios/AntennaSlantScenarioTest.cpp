// A slant height too short for the antenna in use, end to end: typed on 252, the red line says it
// is used as measured, and choosing "Vertical" takes the line away. The pictures of the screens
// whose looks changed with it are kept too (Actions, Stake-Out, the calibration's "Cancel" state,
// the release notes).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr const char* kWarning = "SlantWarning";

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
  bool WarningShown(bool shown) {
    return session_->WaitForValue(kWarning, "IsVisible",
                                  [shown](const std::string& v) { return v == (shown ? "True" : "False"); }, 10);
  }
  std::string Warning() { return session_->Value(kWarning, "IsVisible"); }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(AntennaSlantScenario, AShortSlantIsSaidOnTheAntennaScreenUntilItIsMended) {
  ASSERT_TRUE(session_->Run("SwitchToScreen(\"Antenna\")").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 252);
  ASSERT_TRUE(session_->Tap("Slant").Ok());
  EXPECT_TRUE(WarningShown(false)) << "the default height reaches every antenna; seen " << Warning();
  ASSERT_TRUE(session_->EnterString("Measured Height", "0.02").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 252);
  EXPECT_TRUE(WarningShown(true));
  session_->Shot("252-e2e-slant-too-short");
  ASSERT_TRUE(session_->Tap("Vertical").Ok());
  EXPECT_TRUE(WarningShown(false)) << "a vertical height needs no reduction";
  ASSERT_TRUE(session_->Tap("Slant").Ok());
  EXPECT_TRUE(WarningShown(true));
  ASSERT_TRUE(session_->EnterString("Measured Height", "1.5").Ok());
  EXPECT_TRUE(WarningShown(false));
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  EXPECT_EQ(session_->Ini("Stng/Antenna/measured_height").value_or(""), "1.5");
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
