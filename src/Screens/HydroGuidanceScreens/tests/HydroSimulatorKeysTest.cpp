/*
 * Exercises helpers that change a SimulatedVessel in place, and a text search in a coordinate
 * system name. Faster and Slower work on the velocity, SteerLeft and SteerRight on the steering
 * angle. The tests repeat calls until a bound is reached, then check the stored state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>

#include "Screens/HydroGuidanceScreens/HydroSimulatorKeys.h"

using namespace HydroGuidanceScreens;

namespace {
float Speed(const SimulatedVessel& v) { return std::hypot(v.velocity.x, v.velocity.y); }
}  // namespace

TEST(HydroSimulatorKeys, SpeedGrowsAlongHeadingAndStopsWithoutReversing) {
  SimulatedVessel vessel;
  vessel.heading = {0, 2, 0};  // due east, not unit length
  Faster(vessel);
  Faster(vessel);
  // Two presses of 0.5 give 1.0; a heading of length 2 used unscaled would give 2.0.
  EXPECT_FLOAT_EQ(1.0f, Speed(vessel));
  EXPECT_FLOAT_EQ(0.0f, vessel.velocity.x);
  EXPECT_FLOAT_EQ(1.0f, vessel.velocity.y);
  // Two calls use up the speed of 1.0, and the third must leave a resting vessel at rest.
  for (int i = 0; i < 3; ++i) Slower(vessel);
  EXPECT_FLOAT_EQ(0.0f, vessel.velocity.x);
  EXPECT_FLOAT_EQ(0.0f, vessel.velocity.y);
}

TEST(HydroSimulatorKeys, TinyDriftCountsAsRest) {
  SimulatedVessel vessel;
  vessel.velocity = {0.0005f, 0, 0};
  Faster(vessel);
  EXPECT_FLOAT_EQ(0.5f, Speed(vessel));
}

TEST(HydroSimulatorKeys, SteeringStopsAtTheLimitBothWays) {
  const float limit = 0.45f;
  SimulatedVessel vessel;
  for (int i = 0; i < 20; ++i) SteerRight(vessel, limit);
  // The last press may overshoot the limit, but by no more than one step.
  EXPECT_GE(vessel.steeringAngle, limit);
  EXPECT_LE(vessel.steeringAngle, limit + kSteeringStep);
  vessel = {};
  for (int i = 0; i < 20; ++i) SteerLeft(vessel, limit);
  EXPECT_LE(vessel.steeringAngle, -limit);
  EXPECT_GE(vessel.steeringAngle, -limit - kSteeringStep);
}

TEST(HydroSimulatorKeys, UtmFoundAnywhereInTheSystemName) {
  const struct {
    const wchar_t* name;
    bool utm;
  } cases[] = {
      {L"WGS 84 / UTM zone 33N", true}, {L"Zone UTM", true}, {L"UTM", true},        {L"UT", false},
      {L"", false},                     {L"ETRS89 / LAEA", false}, {L"utm lower", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.utm, NamesUtm(c.name)) << std::string(c.name, c.name + wcslen(c.name));
}
