/*
 * Checks the field view's texts, zoom, press handling and panning, then the two local time
 * formatters. A press runs in a fixed order: ButtonDown starts it, CountPressFrame is called once
 * per drawn frame, and Click decides from that count between switching the view and panning. Drag
 * moves the centre once panning has begun. Each view test makes its own FieldViewState, so no
 * count or zoom carries over.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "Screens/Bases/GuidanceDrawing/FieldViewState.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceTimeText.h"

using Guidance::FieldViewState;

TEST(FieldViewStateTest, DeviationAndPositionTexts) {
  // The sign picks the side of the arrow, and the number is shown without it. At 0.004 either way
  // the text is centred, while 0.01 already has a side.
  const std::pair<float, const char*> cases[] = {
      {0.004f, "> 0.00 m <"}, {-0.004f, "> 0.00 m <"}, {-0.25f, "< 0.25 m"}, {0.25f, "  0.25 m >"}, {0.01f, "  0.01 m >"}};
  for (auto [d, text] : cases) EXPECT_EQ(FieldViewState::DeviationText(d), text) << d;
  // The first argument wins over the solution type: 4 would read "RTK Fixed" if the position were
  // not simulated.
  EXPECT_EQ(FieldViewState::PositionText(true, 4), "Pos: Simulated");
  EXPECT_EQ(FieldViewState::PositionText(false, 4), "Pos: RTK Fixed");
  EXPECT_EQ(FieldViewState::PositionText(false, 3), "Pos: RTK Float");
  EXPECT_EQ(FieldViewState::PositionText(false, 2), "Pos: Code Diff");
  EXPECT_EQ(FieldViewState::PositionText(false, 1), "Pos: Stand Alone");
  EXPECT_EQ(FieldViewState::PositionText(false, 9), "Pos: N/A");
}

TEST(FieldViewStateTest, TextColoursAreTheComponentTimes255WithoutRounding) {
  // The product is cut, not rounded: 0.999 * 255 is 254.7 and gives 254. Components outside 0..1
  // end at 0 or 255.
  const std::pair<float, int> cases[] = {{0, 0}, {0.5f, 127}, {0.999f, 254}, {1, 255}, {-0.2f, 0}, {1.5f, 255}};
  for (auto [component, byte] : cases) EXPECT_EQ(FieldViewState::TextColourByte(component), byte) << component;
}

TEST(FieldViewStateTest, WidthFollowsViewportAndZoom) {
  FieldViewState view;
  view.SetViewport(800, 400);
  EXPECT_FLOAT_EQ(view.HalfWidth(), 50);
  EXPECT_EQ(view.WidthText(), "Width: 100 m");
  view.SetZoom(2);
  EXPECT_EQ(view.WidthText(), "Width: 50 m");
  view.SetViewport(400, 800);
  // The zoom of 2 survives the new viewport, so the half width is 50 / 2 = 25 m; the height unit
  // scales it by the viewport's sides, 25 * 800 / 400 = 50.
  EXPECT_FLOAT_EQ(view.HalfWidth(), 25);
  EXPECT_FLOAT_EQ(view.HeightUnit(), 50);
}

TEST(FieldViewStateTest, ZoomStopsAtItsLimits) {
  FieldViewState view;
  // The limit is tested before the step, not after: 9.99 may still grow by 5 percent to 10.4895,
  // and the next call changes nothing. Zooming out works the same way, 0.0091 * 0.95 = 0.008645.
  view.SetZoom(9.99f);
  view.ZoomIn(false);
  EXPECT_NEAR(view.Zoom(), 10.4895f, 1e-3);
  view.ZoomIn(false);
  EXPECT_NEAR(view.Zoom(), 10.4895f, 1e-3);
  view.SetZoom(0.0091f);
  view.ZoomOut(false);
  EXPECT_NEAR(view.Zoom(), 0.008645f, 1e-6);
  view.ZoomOut(false);
  EXPECT_NEAR(view.Zoom(), 0.008645f, 1e-6);
  // The perspective views change only their look-ahead, without limits.
  view.ZoomIn(true);
  EXPECT_FLOAT_EQ(view.Zoom3D(), 1.05f);
  view.ResetZoom();
  EXPECT_FLOAT_EQ(view.Zoom(), 1);
  EXPECT_FLOAT_EQ(view.Zoom3D(), 1);
}

TEST(FieldViewStateTest, ShortTapSwitchesViewLongPressStartsPanning) {
  FieldViewState view;
  view.SetViewport(800, 400);
  view.ButtonDown(false, false, 100, 100);
  // Thirty frames still count as a tap; the 31st makes it a long press. The counter has to start
  // again at ButtonDown, or the second press would begin at 30.
  for (int i = 0; i < 30; ++i) view.CountPressFrame();
  EXPECT_EQ(view.Click(true, true, 5, 6, 0.5f), FieldViewState::ClickResult::SwitchView);
  EXPECT_FALSE(view.FreeMove());

  view.ButtonDown(false, false, 100, 100);
  for (int i = 0; i < 31; ++i) view.CountPressFrame();
  EXPECT_EQ(view.Click(true, true, 5, 6, 0.5f), FieldViewState::ClickResult::StartPan);
  EXPECT_TRUE(view.FreeMove());
  // The centre and rotation handed to Click become the starting point of the pan.
  EXPECT_FLOAT_EQ(view.PanCentreX(), 5);
  EXPECT_FLOAT_EQ(view.PanRotation(), 0.5f);
  // A tap while panning does nothing.
  EXPECT_EQ(view.Click(true, true, 5, 6, 0.5f), FieldViewState::ClickResult::None);
}

TEST(FieldViewStateTest, PressIsIgnoredInPerspectiveOrWhileThePanelIsBusy) {
  FieldViewState view;
  // The first flag says the view is a perspective one, the second that the panel is busy; either
  // alone keeps the press from starting.
  view.ButtonDown(true, false, 0, 0);
  EXPECT_FALSE(view.Pressing());
  view.ButtonDown(false, true, 0, 0);
  EXPECT_FALSE(view.Pressing());
}

TEST(FieldViewStateTest, PanIndicatorBlinksThenStays) {
  FieldViewState view;
  view.ButtonDown(false, false, 0, 0);
  std::vector<int> shown;
  for (int i = 1; i <= 33; ++i) {
    if (view.CountPressFrame()) shown.push_back(i);
  }
  // Shown on each sixth frame up to 30, then on each frame from 31, the same count at which Click
  // starts panning. The user sees from the steady sign that the press is long enough.
  EXPECT_EQ(shown, (std::vector<int>{6, 12, 18, 24, 30, 31, 32, 33}));
}

TEST(FieldViewStateTest, DragUnderFourPixelsKeepsTheCentre) {
  FieldViewState view;
  view.SetViewport(800, 400);
  view.ButtonDown(false, false, 0, 0);
  // These 31 frames and the Click put the view into panning with its centre at 10, 20.
  for (int i = 0; i < 31; ++i) view.CountPressFrame();
  view.Click(true, true, 10, 20, 0);
  view.ButtonDown(false, false, 100, 100);
  view.Drag(2, 2, 102, 102);  // 8 square pixels in all: not a drag yet
  view.Drag(1, 1, 103, 103);  // 18: past 4 px, the view follows the touch
  // The 2 pixels held back below the threshold are not lost: the view moves by the whole 3, which
  // is 3 * 50 / 800 = 0.1875 in x and 3 * 50 / 400 = 0.375 in y. The signs differ between the
  // axes.
  EXPECT_FLOAT_EQ(view.PanCentreX(), 10 - 3 * 50.0f / 800);
  EXPECT_FLOAT_EQ(view.PanCentreY(), 20 + 3 * 50.0f / 400);

  // A new press starts the distance again, so 8 square pixels stay below the threshold of 16 and
  // the centre keeps its earlier value.
  view.ButtonDown(false, false, 100, 100);
  view.Drag(2, 2, 102, 102);
  EXPECT_FLOAT_EQ(view.PanCentreX(), 10 - 3 * 50.0f / 800);
}

TEST(FieldViewStateTest, LocalTimeTextHasNoLeadingZeros) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so month 4 must be written as 5.
  t.tm_year = 2013 - 1900;
  t.tm_mon = 4;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 3;
  t.tm_sec = 1;
  EXPECT_EQ(Guidance::FormatLocalTime(t), "2013.5.7-9:3:1");
}

namespace {
// The local time as the system's date tool writes it in the same form.
std::string DateTool() {
  // The "-" in the format drops the padding zeros. The deleter closes the pipe on each way out,
  // and unique_ptr skips it when popen returned null.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen("date +%Y.%-m.%-d-%-H:%-M:%-S", "r"), ::pclose);
  char line[64] = {};
  if (!pipe || !std::fgets(line, sizeof line, pipe.get())) return {};
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}
}  // namespace

TEST(FieldViewStateTest, LocalTimeNowReadsAsTheDateToolWritesIt) {
  // Read between two runs of the tool that fall in one second (a busy machine may need a retry).
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::string before = DateTool();
    char buffer[GuidanceCommands::kTimeTextSize];
    const std::string now = GuidanceCommands::FormatLocalTime(buffer);
    const std::string after = DateTool();
    ASSERT_FALSE(before.empty()) << "the date tool did not run";
    // Different texts mean a second passed in between, and the program's text could belong to
    // either one, so this attempt proves nothing.
    if (before != after) continue;
    EXPECT_EQ(now, before);
    return;
  }
  FAIL() << "no two runs of the date tool fell in one second";
}
