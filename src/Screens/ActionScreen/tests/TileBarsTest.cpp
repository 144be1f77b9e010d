// The tiles' bars are the widget set's progress bars: the RTK tile's across its foot, 0 to 100 at
// 0, hidden until a float solution, or a fixed one still searching, shows it; the microphone
// tile's level upright beside its icon and its time share along its foot; the timed timer's
// green share over light grey under its two time boxes.

#include <gtest/gtest.h>

#include <vector>

#include "ActionScreenWorld.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Controls/CKP4MicrophoneControl.h"
#include "Screens/ActionScreen/Controls/CKP4RTKControl.h"
#include "Screens/ActionScreen/Controls/CKP4TimerControls.h"

namespace ActionScreenTest {
namespace {

class TileBarsTest : public ActionScreenWorld {};

TEST_F(TileBarsTest, TheBarIsTheWidgetSetsProgressBarAlongTheTilesFoot) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  auto* rtk = dynamic_cast<ActionScreen::CKP4RTKControl*>(Tile(L"RTK"));
  ASSERT_NE(rtk, nullptr);
  auto* bar = dynamic_cast<CKP4ProgressBar*>(rtk->GetProgressBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetRelXPos(), 5);
  EXPECT_EQ(bar->GetRelYPos(), 87);
  EXPECT_EQ(bar->GetWidth(), rtk->GetWidth() - 10);
  EXPECT_EQ(bar->GetHeight(), 7);
  EXPECT_EQ(bar->GetRange().GetMinimum(), 0);
  EXPECT_EQ(bar->GetRange().GetMaximum(), 100);
  EXPECT_TRUE(bar->IsInvisible());
  rtk->SetValues(3, 0.05, 0.08, 1.84, 40);
  EXPECT_FALSE(bar->IsInvisible());
  EXPECT_EQ(bar->GetValue(), 40);
}

TEST_F(TileBarsTest, TheMicrophonesLevelStandsUprightAndItsTimeLiesAlongTheFoot) {
  ASSERT_NE(OpenActionScreen(), nullptr);
  ActionScreen::CKP4BaseActionScreenControl* rtk = Tile(L"RTK");
  ASSERT_NE(rtk, nullptr);
  ActionScreen::CKP4MicrophoneControl microphone(nullptr, 4, 299, rtk->Templates());
  const struct {
    CGUIProgressBar* bar;
    bool vertical;
    eC_Value x, y, width, height;
  } cases[] = {{microphone.GetVolumeBar(), true, 40, 8, 14, 112}, {microphone.GetTimeBar(), false, 4, 124, 186, 7}};
  for (const auto& c : cases) {
    auto* bar = dynamic_cast<CKP4ProgressBar*>(c.bar);
    ASSERT_NE(bar, nullptr) << c.y;
    EXPECT_EQ(bar->IsVertical(), c.vertical) << c.y;
    EXPECT_EQ(bar->GetRelXPos(), c.x);
    EXPECT_EQ(bar->GetRelYPos(), c.y);
    EXPECT_EQ(bar->GetWidth(), c.width);
    EXPECT_EQ(bar->GetHeight(), c.height);
    EXPECT_EQ(bar->GetRange().GetMaximum(), 100);
  }
}

TEST_F(TileBarsTest, TheTimedTimersGreenShareGrowsOverLightGreyUnderItsTwoTimes) {
  Set("Stng/Gnss/Duration/Duration_Type", L"Timed");
  ASSERT_NE(OpenActionScreen(), nullptr);
  auto* timed = dynamic_cast<ActionScreen::CKP4TimedTimerControl*>(Tile(L"Timed Timer"));
  ASSERT_NE(timed, nullptr);
  auto* bar = dynamic_cast<CKP4ProgressBar*>(timed->GetBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetBarImage(), IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALGREEN);
  EXPECT_EQ(bar->GetBackgroundImage(), IMG_CONTROLS_ACTIONSCREEN_PROGRESSBAR_GORIZONTALLIGHTGREY);
  std::vector<std::vector<eC_Value>> labels;
  for (std::size_t i = 0; i < timed->GetNumberOfChildren(); ++i)
    if (CGUIObject* child = timed->GetChild(i); dynamic_cast<CKP4LabelControl*>(child) != nullptr)
      labels.push_back({child->GetRelXPos(), child->GetRelYPos(), child->GetWidth(), child->GetHeight()});
  // The time left, then the elapsed time right of the icon.
  EXPECT_EQ(labels, (std::vector<std::vector<eC_Value>>{{4, 4, 92, 30}, {110, 4, 92, 30}}));
}

}  // namespace
}  // namespace ActionScreenTest
