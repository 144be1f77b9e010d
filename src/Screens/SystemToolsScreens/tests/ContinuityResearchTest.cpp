// The continuity research from given sample times: the column a sample marks, the six longest
// pauses (of equal lengths the first kept), the strip's colours (the last column kept), the
// reversed span refused; and the timer screen's run on a scripted clock.

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Screens/SystemToolsScreens/ContinuityResearchScreens.h"
#include "Screens/SystemToolsScreens/ContinuitySampler.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"

namespace {

using SystemToolsScreens::ContinuitySampler;
using SystemToolsScreens::TimeRange;

const ContinuitySampler::Colour kBlack{0, 0, 0, 255};
const ContinuitySampler::Colour kWhite{255, 255, 255, 255};

TEST(ContinuitySamplerTest, ColumnsPausesAndStrip) {
  EXPECT_THROW(TimeRange(2, 1), std::invalid_argument);
  EXPECT_FLOAT_EQ(TimeRange(1, 3.5f).Length(), 2.5f);

  ContinuitySampler sampler;
  sampler.Start(800, 5, 0);
  sampler.Sample(2.5f);
  EXPECT_EQ(sampler.Marks()[400], 1);
  ASSERT_EQ(sampler.LongestPauses().size(), 1u) << "fewer pauses than lines: only those";

  // Pauses of 1, 0.5, 0.25, 2, 0.25, 2, 0.1 ..., 3.6: the six longest are kept.
  sampler.Start(100, 10, 0);
  for (const float t : {1.0f, 1.5f, 1.75f, 3.75f, 4.0f, 6.0f, 6.1f, 6.2f, 6.3f, 9.9f}) sampler.Sample(t);
  const std::vector<TimeRange> pauses = sampler.LongestPauses();
  ASSERT_EQ(pauses.size(), ContinuitySampler::kPauses);
  EXPECT_FLOAT_EQ(pauses[0].min, 6.3f);
  // Of the two 2 s pauses the later one is listed first.
  EXPECT_FLOAT_EQ(pauses[1].min, 4.0f);
  EXPECT_FLOAT_EQ(pauses[2].min, 1.75f);
  EXPECT_FLOAT_EQ(pauses[3].min, 0.0f);

  // Samples at or past the duration mark nothing.
  sampler.Sample(10.0f);
  const std::vector<ContinuitySampler::Colour> strip = sampler.Strip();
  ASSERT_EQ(strip.size(), 100u);
  // The longest pause (6.3 .. 9.9) is red from column 63 up to 99 (not included).
  EXPECT_EQ(strip[63], ContinuitySampler::kLineColours[0]);
  EXPECT_EQ(strip[98], ContinuitySampler::kLineColours[0]);
  EXPECT_EQ(strip[99], kWhite) << "the last column keeps its own colour";
  EXPECT_EQ(strip[17], ContinuitySampler::kLineColours[2]);

  // A sample before the last one is a reversed span: it throws and keeps no pause.
  sampler.Start(10, 10, 5);
  EXPECT_THROW(sampler.Sample(4), std::invalid_argument);
  EXPECT_TRUE(sampler.LongestPauses().empty());

  // No pauses (a zero duration): an all-white strip.
  sampler.Start(10, 0, 0);
  sampler.Sample(0);
  EXPECT_TRUE(sampler.IsTimeUp(0));
  EXPECT_EQ(sampler.Strip(), std::vector<ContinuitySampler::Colour>(10, kWhite));
  (void)kBlack;
}

class ContinuityScreenTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    BaseBenchmarkScreen::SetClock([this] { return now_; });
    Settings::SetValueTextById(BaseBenchmarkScreen::kDurationSetting, L"2",
                               Settings::kStoreWithoutMapping);
  }
  void TearDown() override {
    BaseBenchmarkScreen::SetClock(nullptr);
    SystemToolsScreensTest::TearDown();
  }
  void Tick(float seconds) {
    now_ += seconds;
    clock_.Advance(static_cast<int>(seconds * 1000));
    Step();
  }
  float now_ = 100;
};

TEST_F(ContinuityScreenTest, TheTimerRunSamplesEveryThirtyMillisecondsAndShowsItsLongestPauses) {
  Open(ContinuityTimerResearchScreen::kScreenId);
  auto* screen = dynamic_cast<ContinuityTimerResearchScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  Press("Run benchmark");
  for (int i = 0; i < 4 && !screen->IsRunning(); ++i) Tick(0.01f);
  ASSERT_TRUE(screen->IsRunning());
  Press("Run benchmark");
  EXPECT_TRUE(screen->IsRunning()) << "a second press changes nothing";
  Tick(0.03f);
  Tick(0.5f);  // a hold-up of the GUI loop
  for (int i = 0; i < 60 && screen->IsRunning(); ++i) Tick(0.03f);
  EXPECT_FALSE(screen->IsRunning());
  EXPECT_TRUE(screen->IsStripVisible());
  EXPECT_EQ(screen->GetStrip().size(), static_cast<std::size_t>(screen->GetWidth()));
  const std::wstring first = screen->GetResultText(0);
  EXPECT_NE(first.find(L"Duration: 0.5"), std::wstring::npos) << std::string(first.begin(), first.end());
  EXPECT_NE(first.find(L"Start time: "), std::wstring::npos);
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(screen));
}

}  // namespace

namespace {

// A duration of no time (the setting is a whole number of seconds): the run ends at once.
TEST_F(ContinuityScreenTest, AThreadRunOfNoTimeEndsAtOnceWithAWhiteStrip) {
  {
    Settings::SetValueTextById(BaseBenchmarkScreen::kDurationSetting, L"0",
                               Settings::kStoreWithoutMapping);
    Open(ContinuityThreadResearchScreen::kScreenId);
    auto* screen = dynamic_cast<ContinuityThreadResearchScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    Press("Run benchmark");
    for (int i = 0; i < 4 && screen->GetStrip().empty(); ++i) Tick(0.01f);
    EXPECT_FALSE(screen->IsRunning());
    ASSERT_FALSE(screen->GetStrip().empty());
    EXPECT_EQ(screen->GetStrip().front(), kWhite);
    EXPECT_EQ(screen->GetResultText(0), L"");
  }
}

}  // namespace
