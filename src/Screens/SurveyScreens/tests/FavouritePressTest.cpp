// The long press of the favourite buttons: when the hold stores, when a click applies.

#include <gtest/gtest.h>

#include "Screens/Bases/FavouritePress.h"

namespace {

using SurveyScreens::FavouritePress;

// Ticks every 100 ms from the press; the first tick that stores, or -1.
int FirstStoringTick(std::int64_t pressedAt, int ticks) {
  FavouritePress press;
  press.Press("F3_", pressedAt);
  for (int i = 1; i <= ticks; ++i)
    if (press.Tick(pressedAt + 100 * i)) return i;
  return -1;
}

TEST(FavouritePressTest, TheHoldStoresOnTheFirstTickAtThreeSecondsAndOnlyOnce) {
  // Tick 30 falls 30 * 100 = 3000 ms after the press, so the limit itself counts as held.
  EXPECT_EQ(FirstStoringTick(0, 40), 30);
  // Only the time since the press matters, so a nonzero start gives the same tick.
  EXPECT_EQ(FirstStoringTick(123456, 40), 30);
  // The 29th tick reaches just 2900 ms.
  EXPECT_EQ(FirstStoringTick(0, 29), -1);

  FavouritePress press;
  press.Press("F3_", 0);
  EXPECT_FALSE(press.Tick(2999));
  EXPECT_TRUE(press.Tick(3000));
  EXPECT_EQ(press.Slot(), "F3_");
  EXPECT_FALSE(press.Tick(6000)) << "one hold stores once";
  EXPECT_FALSE(press.Click("F3_")) << "the release after a stored hold applies nothing";
  EXPECT_EQ(press.GetState(), FavouritePress::kIdle);
}

TEST(FavouritePressTest, ClicksApplyUnlessAHoldWasJustHandled) {
  struct Case {
    const char* name;
    std::int64_t heldMs;  // -1: no press before the click
    bool applies;
  };
  const Case cases[] = {{"short click", 200, true}, {"click without press", -1, true}, {"held 2.9 s", 2900, true},
                        {"held 3.0 s", 3000, false}, {"held 10 s", 10000, false}};
  for (const Case& c : cases) {
    FavouritePress press;
    if (c.heldMs >= 0) {
      press.Press("F2_", 1000);
      // One tick stands for the whole hold: 1000 + 2900 = 3900 is 2900 ms after the press, still a
      // short click.
      press.Tick(1000 + c.heldMs);
    }
    EXPECT_EQ(press.Click("F2_"), c.applies) << c.name;
    EXPECT_EQ(press.GetState(), FavouritePress::kIdle) << c.name;
  }
}

TEST(FavouritePressTest, APressThatNeverEndsInAClickStillStoresAndTheNextClickOnlyResets) {
  FavouritePress press;
  press.Press("F1_", 0);
  // The tick need not land on 3000 exactly; the first one past it stores.
  EXPECT_TRUE(press.Tick(3100));
  EXPECT_FALSE(press.Click("F4_")) << "any button's click after a handled hold";
  // The refused click above used up the handled hold, so the same button applies now.
  EXPECT_TRUE(press.Click("F4_"));
  // A new press restarts the stopwatch.
  press.Press("F5_", 10000);
  EXPECT_FALSE(press.Tick(12000));
  press.Press("F5_", 12000);
  // 4000 ms after the first press but 2000 ms after the second, so this would store if the second
  // press kept the old start.
  EXPECT_FALSE(press.Tick(14000));
  EXPECT_TRUE(press.Tick(15000));
}

}  // namespace
