// A radio row of a settings screen chosen with the keys alone: on "Units" (292) the focus starts on
// the chosen distance unit, the right key moves it to the unit beside it and the action key
// chooses that one, which is the unit in the settings file once the program ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kSettings = 249;
constexpr int kUnits = 292;

class RadioRowKeysScenario : public ::testing::Test {
 protected:
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  void Tap(const std::string& control, int opens) {
    const E2e::CommandResult tapped = session_->Tap(control);
    ASSERT_TRUE(tapped.Ok()) << control << ": " << tapped.text;
    ASSERT_EQ(session_->CurrentScreenId(), opens) << control << " " << session_->CurrentScreenObject();
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(RadioRowKeysScenario, TheActionKeyOnARadioRowWritesItsSetting) {
  session_ = std::make_unique<E2e::E2eSession>(E2e::SessionOptions{});
  std::string error;
  ASSERT_TRUE(session_->Start(error)) << error;
  ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
  ASSERT_NO_FATAL_FAILURE(Tap("Settings", kSettings));
  ASSERT_NO_FATAL_FAILURE(Tap("Units", kUnits));
  ASSERT_EQ(session_->Value("Metric", "IsChecked"), "True") << "the walk starts on the metric unit";

  ASSERT_TRUE(session_->Run("PressHardwareKey(RIGHT)").Ok());
  ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
  ASSERT_TRUE(session_->WaitForValue(
      "U.S. Feet", "IsChecked", [](const std::string& value) { return value == "True"; }, 10))
      << "the unit right of the metric one is chosen";
  EXPECT_EQ(session_->Value("Metric", "IsChecked"), "False");

  EXPECT_EQ(session_->Stop(), 0);
  EXPECT_EQ(session_->Ini("Stng/Units/Distance").value_or("<none>"), "LENGTH_US_FEET")
      << "the chosen row's unit is stored";
  session_.reset();
}

}  // namespace
