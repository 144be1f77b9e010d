// A held epoch ("hold-epoch T") tells the scenario as at its second T in every epoch: minutes
// apart, the sky, the signals, the lock counters, the link's count and even the position noise
// read the same, while the epochs' own time runs on.

#include "EpochModel.h"
#include "ParsedScenario.h"
#include "Scenario.h"

#include <gtest/gtest.h>

namespace {

// Noise on the position and a floating solution, so that a running scenario moves in every figure.
const char kScene[] =
    "seed 5\nsatellites 10 7\naccuracy 0 float 0.05 0.08\ncorrection-age 2\nposition 47.5 19.0 130\n";

GnssSim::EpochSnapshot At(const GnssSim::EpochModel& model, double seconds) {
  return model.At(model.StartGpsMs() + static_cast<std::int64_t>(seconds * 1000));
}

// The figures a screen shows of an epoch, without its time.
void ExpectSameFigures(const GnssSim::EpochSnapshot& a, const GnssSim::EpochSnapshot& b) {
  EXPECT_EQ(a.latitudeDeg, b.latitudeDeg);
  EXPECT_EQ(a.heightM, b.heightM);
  EXPECT_EQ(a.correctionMessages, b.correctionMessages);
  EXPECT_EQ(a.fixProgressPercent, b.fixProgressPercent);
  ASSERT_EQ(a.satellites.size(), b.satellites.size());
  for (std::size_t i = 0; i < a.satellites.size(); ++i) {
    const GnssSim::SatelliteState& x = a.satellites[i];
    const GnssSim::SatelliteState& y = b.satellites[i];
    EXPECT_EQ(x.elevationDeg, y.elevationDeg) << i;
    EXPECT_EQ(x.azimuthDeg, y.azimuthDeg) << i;
    EXPECT_EQ(x.cn0L1, y.cn0L1) << i;
    EXPECT_EQ(x.lockSeconds, y.lockSeconds) << i;
    EXPECT_EQ(x.lockCounterL1, y.lockCounterL1) << i;
    EXPECT_EQ(x.used, y.used) << i;
  }
}

TEST(HeldEpochTest, EveryEpochTellsTheHeldSecondWhileTheTimeRunsOn) {
  const GnssSim::Scenario moving = GnssSimTest::ParsedScenario(kScene);
  const GnssSim::Scenario held = GnssSimTest::ParsedScenario(std::string(kScene) + "hold-epoch 60\n");
  const GnssSim::EpochModel free(moving), still(held);

  const GnssSim::EpochSnapshot early = At(still, 3), late = At(still, 600);
  EXPECT_EQ(late.gpsMs - early.gpsMs, 597000) << "the epochs keep their own time";
  ExpectSameFigures(early, late);
  // What it holds is the scenario's own second 60, time aside.
  ExpectSameFigures(early, At(free, 60));

  // The same scenario running moves its sky, its link count and its noise.
  const GnssSim::EpochSnapshot before = At(free, 3), after = At(free, 600);
  EXPECT_NE(before.satellites.front().azimuthDeg, after.satellites.front().azimuthDeg);
  EXPECT_NE(before.correctionMessages, after.correctionMessages);
  EXPECT_NE(before.latitudeDeg, after.latitudeDeg);
}

TEST(HeldEpochTest, TheLineTakesOneSecondCountNotBelowZero) {
  EXPECT_EQ(GnssSimTest::ParsedScenario("hold-epoch 0\n").heldEpochS, 0.0);
  EXPECT_LT(GnssSim::Scenario{}.heldEpochS, 0.0) << "a scenario runs unless told";
  for (const char* line : {"hold-epoch\n", "hold-epoch -1\n", "hold-epoch soon\n", "hold-epoch 5 6\n", "hold-epoch nan\n"}) {
    GnssSim::Scenario refused;
    std::string error;
    EXPECT_FALSE(GnssSim::ParseScenario(line, refused, error)) << line;
    EXPECT_NE(error.find("hold-epoch"), std::string::npos) << line << error;
  }
}

}  // namespace
