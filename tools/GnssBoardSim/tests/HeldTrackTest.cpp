// A held track ("hold-track") stands at its first point until it is released, then walks its
// waypoints as from its start: a test moves the board when its own checks are done.

#include "EpochModel.h"
#include "ParsedScenario.h"
#include "Scenario.h"

#include <gtest/gtest.h>

namespace {

// Exact positions: no noise. 10 s from 47.5 N to 47.501 N.
const char kWalk[] = "accuracy 0 fixed 0.0 0.0\nposition 47.5 19.0 100\nwaypoint 10 47.501 19.0 100\n";

double LatitudeAt(const GnssSim::EpochModel& model, double seconds) {
  return model.At(model.StartGpsMs() + static_cast<std::int64_t>(seconds * 1000)).latitudeDeg;
}

TEST(HeldTrackTest, StandsUntilReleasedThenWalksAsFromItsStart) {
  const GnssSim::Scenario scenario = GnssSimTest::ParsedScenario(std::string(kWalk) + "hold-track\n");
  GnssSim::EpochModel model(scenario);
  EXPECT_DOUBLE_EQ(LatitudeAt(model, 30), 47.5) << "held past the last waypoint's time";
  ASSERT_TRUE(model.ReleaseTrack(30));
  EXPECT_FALSE(model.ReleaseTrack(40)) << "released once";
  EXPECT_DOUBLE_EQ(LatitudeAt(model, 30), 47.5);
  EXPECT_NEAR(LatitudeAt(model, 35), 47.5005, 1e-9) << "halfway, 5 s after the release";
  EXPECT_NEAR(LatitudeAt(model, 45), 47.501, 1e-9);
}

TEST(HeldTrackTest, AFreeTrackWalksByTheScenariosClockAndCannotBeReleased) {
  const GnssSim::Scenario scenario = GnssSimTest::ParsedScenario(kWalk);
  GnssSim::EpochModel model(scenario);
  EXPECT_FALSE(model.ReleaseTrack(3));
  EXPECT_NEAR(LatitudeAt(model, 5), 47.5005, 1e-9);
  GnssSim::Scenario refused;
  std::string error;
  EXPECT_FALSE(GnssSim::ParseScenario("hold-track now\n", refused, error));
  EXPECT_NE(error.find("hold-track"), std::string::npos) << error;
}

}  // namespace
