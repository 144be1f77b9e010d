// The LED test: the four-step table over the 20 s countdown, then the lamps from the settings
// through the brightness levels.

#include "DiagnosticsScreensFixture.h"
#include "Diagnostics/Helpers/CKP4Leds.h"
#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"

using namespace Diagnostics;

namespace {

struct RecordedLeds : Helpers::IKP4Leds {
  std::vector<std::string> calls;
  void SetLedBrightness(int red, int green) override {
    calls.push_back("led " + std::to_string(red) + " " + std::to_string(green));
  }
  void SetBackLeds(bool green1, bool red1, bool green2, bool red2) override {
    calls.push_back(std::string("back ") + (green1 ? "1" : "0") + (red1 ? "1" : "0") + (green2 ? "1" : "0") +
                    (red2 ? "1" : "0"));
  }
};

class LedTestScreenTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    leds_ = std::make_shared<RecordedLeds>();
    Helpers::SetLeds(leds_);
  }
  void TearDown() override {
    DiagnosticsScreensTest::TearDown();
    Helpers::SetLeds(nullptr);
  }
  std::shared_ptr<RecordedLeds> leds_;
};

TEST_F(LedTestScreenTest, BrightnessLevelsAsBoardValues) {
  const int expected[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 192, 255};
  for (int level = 0; level <= 10; ++level) EXPECT_EQ(Helpers::BrightnessLevelToValue(level), expected[level]);
  EXPECT_EQ(Helpers::BrightnessLevelToValue(40), 40);
}

TEST_F(LedTestScreenTest, TwentySecondsOfRedOffGreenOffThenTheSettings) {
  Settings::SetValueTextById("Stng/Common/DisplayAudio/RedBrightness", L"10", Settings::kStoreWithoutMapping);
  Settings::SetValueTextById("Stng/Common/DisplayAudio/GreenBrightness", L"0", Settings::kStoreWithoutMapping);
  Settings::SetValueTextById("Stng/Orvante/BackLEDs/green1", L"on", Settings::kStoreWithoutMapping);
  Settings::SetValueTextById("Stng/Orvante/BackLEDs/red1", L"off", Settings::kStoreWithoutMapping);
  Settings::SetValueTextById("Stng/Orvante/BackLEDs/green2", L"off", Settings::kStoreWithoutMapping);
  Settings::SetValueTextById("Stng/Orvante/BackLEDs/red2", L"on", Settings::kStoreWithoutMapping);
  Show(76);
  auto* screen = dynamic_cast<CKP4LocalTestScreenBase*>(Current());
  ASSERT_NE(screen, nullptr);
  Run(ButtonNamed(L"Start")->GetCommand());
  EXPECT_TRUE(leds_->calls.empty()) << "Start does not touch the lamps";
  for (int second = 0; second < 20; ++second) {
    clock_.Advance(1000);
    Step();
  }
  std::vector<std::string> expected;
  const char* const steps[4][2] = {{"led 255 0", "back 0101"}, {"led 0 0", "back 0000"},
                                   {"led 0 255", "back 1010"}, {"led 0 0", "back 0000"}};
  for (int second = 0; second < 20; ++second) {
    expected.push_back(steps[second % 4][0]);
    expected.push_back(steps[second % 4][1]);
  }
  expected.push_back("led 255 0");
  expected.push_back("back 1001");
  ASSERT_EQ(leds_->calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(leds_->calls.begin(), leds_->calls.end() - 2),
            std::vector<std::string>(expected.begin(), expected.end() - 2));
  EXPECT_EQ(leds_->calls[40], "led 255 0") << "levels 10 and 0";
  EXPECT_EQ(leds_->calls[41], "back 1001");
  EXPECT_EQ(screen->GetCountdownDisplay()->GetCaption().ToWide(), L"Finished");
  Run(ButtonNamed(L"Next")->GetCommand());
  EXPECT_EQ(CurrentId(), 83) << "controlling mode 1";
}

}  // namespace
