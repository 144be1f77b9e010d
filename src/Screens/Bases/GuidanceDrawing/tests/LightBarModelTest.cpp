/*
 * Checks the light bar without any GL: a deviation becomes a signed step count through LedSteps,
 * Light turns that count into lit LEDs, and the colours and indices follow from them. Build fixes
 * the LED count and the rectangles and has to come before Light. LedSteps, EffectiveLedCount,
 * IndicesOf and HexText are static and need no bar.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Screens/Bases/GuidanceDrawing/LightBarModel.h"

using Guidance::LightBarModel;

TEST(LightBarModelTest, LedCountIsOddWithinFiveToThirtyFive) {
  // An even setting drops to the odd number below it, so the bar keeps a middle LED, and the
  // result is held to 5..35: 6 gives 5, 36 gives 35.
  const std::pair<int, int> cases[] = {{36, 35}, {35, 35}, {4, 5}, {6, 5}, {9, 9}, {0, 5}, {-3, 5}, {200, 35}};
  for (auto [setting, used] : cases) EXPECT_EQ(LightBarModel::EffectiveLedCount(setting), used) << setting;
}

TEST(LightBarModelTest, StepsRoundHalfAwayFromZeroAndStayInRange) {
  EXPECT_EQ(LightBarModel::LedSteps(0.05f, 0.1f), 1);
  EXPECT_EQ(LightBarModel::LedSteps(-0.05f, 0.1f), -1);
  EXPECT_EQ(LightBarModel::LedSteps(0.3f, 0.1f), 3);
  EXPECT_EQ(LightBarModel::LedSteps(1000.0f, 0.1f), 127);
  EXPECT_EQ(LightBarModel::LedSteps(-1000.0f, 0.1f), -127);
  // A unit of 0 (never applied) puts a deviation at the bar's end; only 0/0 has no side.
  EXPECT_EQ(LightBarModel::LedSteps(0.3f, 0.0f), 127);
  EXPECT_EQ(LightBarModel::LedSteps(-0.3f, 0.0f), -127);
  EXPECT_EQ(LightBarModel::LedSteps(0.0f, 0.0f), 0);
  // A NaN unit makes the quotient NaN, whose conversion to int is undefined, so it has to be
  // caught before the cast.
  EXPECT_EQ(LightBarModel::LedSteps(0.3f, std::nanf("")), 0);
}

TEST(LightBarModelTest, WindowFollowsTheDeviationOnNineLeds) {
  struct Case {
    int k;
    std::vector<int> green, yellow, red;
  };
  // In these cases a window of three LEDs moves |k| - 1 places from the middle LED 4. For k 3 it
  // covers 5 to 7, where 5 lies in the green zone and 6 and 7 in the yellow; for k 6 it covers 8
  // to 10, and 8 alone exists. At k 9 it has left the bar, and the two end LEDs on that side turn
  // red.
  const Case cases[] = {
      {0, {3, 4, 5}, {}, {}},  {1, {3, 4, 5}, {}, {}}, {-1, {3, 4, 5}, {}, {}}, {3, {5}, {6, 7}, {}},
      {-4, {}, {0, 1, 2}, {}}, {9, {}, {}, {7, 8}},     {-9, {}, {}, {0, 1}},     {6, {}, {8}, {}},
  };
  LightBarModel bar;
  bar.Build(9, 360, 40);
  for (const Case& c : cases) {
    // The same bar is lit again for each case, so Light has to clear the lists of the previous
    // one.
    bar.Light(c.k);
    EXPECT_EQ(bar.Green(), c.green) << "k " << c.k;
    EXPECT_EQ(bar.Yellow(), c.yellow) << "k " << c.k;
    EXPECT_EQ(bar.Red(), c.red) << "k " << c.k;
  }
}

TEST(LightBarModelTest, LedRectanglesLeaveThreePixelGaps) {
  LightBarModel bar;
  // The height is cut to 40 first, which puts the upper edge at 38 rather than 38.7.
  bar.Build(9, 360, 40.7f);
  ASSERT_EQ(bar.LedCount(), 9);
  ASSERT_EQ(bar.Vertices().size(), 36u);
  // Pitch 40: LED 1 spans 43..77, 2 pixels from the bottom to 2 below the whole height.
  EXPECT_FLOAT_EQ(bar.Vertices()[4][0], 43);
  EXPECT_FLOAT_EQ(bar.Vertices()[4][1], 2);
  EXPECT_FLOAT_EQ(bar.Vertices()[5][1], 38);
  EXPECT_FLOAT_EQ(bar.Vertices()[7][0], 77);
  // Four vertices per LED: LED 1 owns 4 to 7, drawn as two triangles sharing the edge 5-6. At 35
  // LEDs the highest index is 139, which still fits a byte.
  EXPECT_EQ(LightBarModel::IndicesOf({1}), (std::vector<uint8_t>{4, 5, 6, 5, 6, 7}));
  EXPECT_EQ(bar.AllIndices().size(), 54u);
}

TEST(LightBarModelTest, EveryLedHasTheColourItIsDrawnIn) {
  using Colour = LightBarModel::LedColour;
  LightBarModel bar;
  bar.Build(9, 360, 40);
  EXPECT_EQ(bar.Colours(), std::vector<Colour>(9, Colour::Unlit)) << "nothing lit before the first deviation";
  bar.Light(3);
  const Colour U = Colour::Unlit, G = Colour::Green, Y = Colour::Yellow, R = Colour::Red;
  EXPECT_EQ(bar.Colours(), (std::vector<Colour>{U, U, U, U, U, G, Y, Y, U}));
  bar.Light(-9);
  EXPECT_EQ(bar.Colours(), (std::vector<Colour>{R, R, U, U, U, U, U, U, U}));
  EXPECT_EQ(LightBarModel::HexText(U), "#999999");
  EXPECT_EQ(LightBarModel::HexText(G), "#00ff00");
  EXPECT_EQ(LightBarModel::HexText(Y), "#ffff00");
  EXPECT_EQ(LightBarModel::HexText(R), "#ff0000");
}
