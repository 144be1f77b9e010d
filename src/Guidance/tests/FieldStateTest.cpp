/*
 * Checks the state machine for capturing an AB line and the latch that marks a vehicle as strayed.
 * Capture goes from a requested A through a moving B to a request for a plan, which the state only
 * records.
 */
#include <gtest/gtest.h>

#include "Guidance/FieldState.h"

TEST(FieldStateTest, AbCaptureFollowsTheVehicleAndAsksForAPlan) {
  Guidance::FieldState state;
  state.RequestPointA();
  state.ServeAbCapture({10, 10});
  EXPECT_EQ(state.abState, Guidance::FieldState::kPointA);
  state.ServeAbCapture({11.5, 10});  // 1.5 m: not yet B
  EXPECT_EQ(state.abState, Guidance::FieldState::kPointA);
  // Past 2 m only in double: the squared distance, rounded to float, is 4 and not more.
  state.ServeAbCapture({12.0000000001, 10});
  EXPECT_EQ(state.abState, Guidance::FieldState::kPointA);
  state.ServeAbCapture({40, 10});
  // B follows the vehicle until the capture is finished, so 60 replaces 40.
  state.ServeAbCapture({60, 10});
  EXPECT_EQ(state.abState, Guidance::FieldState::kPointsAB);
  EXPECT_FLOAT_EQ(state.abPoints[1][0], 60);
  state.FinishABCapture();
  EXPECT_EQ(state.planning, Guidance::FieldState::kPlanRequested);
  EXPECT_EQ(state.abState, Guidance::FieldState::kNoPoint);

  Guidance::FieldState typed;
  // The points are about 1.41 m apart, too near for a line, and no plan is requested.
  EXPECT_FALSE(typed.SetABLine(0, 0, 1, 1));
  EXPECT_EQ(typed.planning, Guidance::FieldState::kIdle);
  EXPECT_TRUE(typed.SetABLine(0, 0, 3, 0));
  EXPECT_EQ(typed.planning, Guidance::FieldState::kPlanRequested);
}

TEST(FieldStateTest, StrayedLatchesOnALargeSignChangeAndBlinks) {
  Guidance::FieldState state;
  state.UpdateStrayed(3.9f);
  state.UpdateStrayed(-4.5f);  // the earlier side was within 4 m
  EXPECT_FALSE(state.strayed);
  // Both sides now exceed 4 m, from -4.5 to 4.5.
  state.UpdateStrayed(4.5f);
  EXPECT_TRUE(state.strayed);
  int shown = 0;
  // Each query advances the blinking, so twenty calls show it ten times.
  for (int i = 0; i < 20; ++i) shown += state.IsStrayed() ? 1 : 0;
  EXPECT_EQ(shown, 10);
  state.ClearStrayed();
  EXPECT_FALSE(state.IsStrayed());
}
