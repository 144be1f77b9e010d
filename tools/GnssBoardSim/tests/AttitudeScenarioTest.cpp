// The attitude lines set the heading, pitch and roll the board reports, interpolated between key
// points; the "MR" frame carries them.

#include <cmath>
#include <cstring>

#include "BoardTestSupport.h"
#include "EpochModel.h"
#include "EpochWriter.h"
#include "ParsedScenario.h"
#include "Scenario.h"

#include <gtest/gtest.h>

namespace {

// From 350 to 30 the short way is +40 degrees: halfway, at 5 s, the heading is 370, read as 10,
// and at 7.5 s it is 380, read as 20. Pitch and roll interpolate plainly. Times before the first
// point or after the last, here -5 and 99, take the value of that end.
TEST(AttitudeScenarioTest, KeyPointsInterpolateTheShortWayRound) {
  const GnssSim::Scenario s = GnssSimTest::ParsedScenario("attitude 0 350 0 0\nattitude 10 30 10 -20\nattitude 20 30 10 -20\n");
  ASSERT_EQ(s.attitude.size(), 3u);
  const struct {
    double t, heading, pitch, roll;
  } cases[] = {{-5, 350, 0, 0}, {0, 350, 0, 0}, {5, 10, 5, -10}, {7.5, 20, 7.5, -15}, {10, 30, 10, -20}, {99, 30, 10, -20}};
  for (const auto& c : cases) {
    double h = 0, p = 0, r = 0;
    ASSERT_TRUE(GnssSim::AttitudeAt(s.attitude, c.t, h, p, r));
    EXPECT_NEAR(h, c.heading, 1e-9) << c.t;
    EXPECT_NEAR(p, c.pitch, 1e-9) << c.t;
    EXPECT_NEAR(r, c.roll, 1e-9) << c.t;
  }
  double h = 0, p = 0, r = 0;
  // Without key points there is no attitude to report, which the return value tells.
  EXPECT_FALSE(GnssSim::AttitudeAt({}, 1, h, p, r));
  EXPECT_NEAR(GnssSimTest::ParsedScenario("attitude 0 -90 0 0\n").attitude[0].headingDeg, 270, 1e-12);

  // In order: a missing roll, a negative time, a pitch of 91, a roll of 181, a time running
  // backwards and a surplus field. The error text has to name the attitude line.
  for (const char* bad : {"attitude 0 10 0\n", "attitude -1 0 0 0\n", "attitude 0 0 91 0\n", "attitude 0 0 0 181\n",
                          "attitude 5 0 0 0\nattitude 4 0 0 0\n", "attitude 0 0 0 0 7\n"}) {
    GnssSim::Scenario scenario;
    std::string error;
    EXPECT_FALSE(GnssSim::ParseScenario(bad, scenario, error)) << bad;
    EXPECT_NE(error.find("attitude"), std::string::npos) << error;
  }
}

// A single key point holds at any time, so the epoch chosen does not matter for the angles.
TEST(AttitudeScenarioTest, TheMrFrameCarriesTheScriptedAngles) {
  GnssSim::Scenario scenario = GnssSimTest::ParsedScenario("attitude 0 30 10 -20\n");
  GnssSim::EpochModel model(scenario);
  const GnssSim::EpochSnapshot epoch = model.At(model.FirstEpochGpsMs(1000));
  EXPECT_DOUBLE_EQ(epoch.headingDeg, 30);
  EXPECT_DOUBLE_EQ(epoch.pitchDeg, 10);
  EXPECT_DOUBLE_EQ(epoch.rollDeg, -20);
  GnssSim::EpochWriter writer(GnssSim::EpochWriterOptions{}, [] { return false; });
  GnssSim::MessageItem item;
  item.format = "bwx";
  item.id = "MR";
  const std::string frame = writer.WriteMessage(epoch, item);
  // "MR" + three length characters, then five little-endian floats.
  // "MR" + three length characters, the 20-byte body (time, four floats) and the checksum.
  ASSERT_EQ(frame.size(), 26u);
  // The copy starts after the two id and three length characters. v[0] covers the time field and
  // is not looked at as a float.
  float v[5];
  std::memcpy(v, frame.data() + 5, sizeof v);
  const double h = 30 * M_PI / 180, p = 10 * M_PI / 180, r = -20 * M_PI / 180;
  // With 30, 10 and -20 degrees the four values are about 0.853, 0.492, -0.174 and -0.337. Each
  // angle enters with its sign, so a swapped or negated one shows up.
  EXPECT_NEAR(v[1], std::cos(h) * std::cos(p), 1e-6);
  EXPECT_NEAR(v[2], std::sin(h) * std::cos(p), 1e-6);
  EXPECT_NEAR(v[3], -std::sin(p), 1e-6);
  EXPECT_NEAR(v[4], std::sin(r) * std::cos(p), 1e-6);
}

// The heading an "MR" frame carries, in degrees [0, 360).
double MrHeading(const std::string& frame) {
  float v[5];
  std::memcpy(v, frame.data() + 5, sizeof v);
  // Both components carry the factor cos(pitch), which cancels in the quotient, so the heading
  // comes out right for a pitched board too. atan2 gives -60 for a heading of 300, hence the shift
  // below.
  const double heading = std::atan2(v[2], v[1]) * 180 / M_PI;
  return heading < 0 ? heading + 360 : heading;
}

// The last "MR" frame of the board's output; empty when none came.
std::string LastMr(const std::string& output) {
  std::string last;
  for (const GnssSimTest::Piece& piece : GnssSimTest::SplitOutput(output))
    if (piece.id == "MR") last = piece.bytes;
  return last;
}

// The frames hold floats, so headings are compared to 1e-3 degrees. The key point stays at 30
// throughout; a result of 300 can come only from SetAttitude.
TEST(AttitudeScenarioTest, AHeldAttitudeReplacesTheKeyPointsFromTheNextEpoch) {
  GnssSimTest::BoardBench bench(GnssSimTest::ParsedScenario("attitude 0 30 0 0\n"));
  bench.Exchange(GnssSimTest::ProgramLine("1", "em,,{/msg/bwx/MR}"));
  std::string frame = LastMr(bench.Advance(1000));
  ASSERT_FALSE(frame.empty());
  EXPECT_NEAR(MrHeading(frame), 30, 1e-3);

  EXPECT_TRUE(bench.Board().SetAttitude(-60, 5, -10, 2000));
  frame = LastMr(bench.Advance(1000));
  ASSERT_FALSE(frame.empty());
  EXPECT_NEAR(MrHeading(frame), 300, 1e-3) << "a turn to -60 reads as 300";
  frame = LastMr(bench.Advance(1000));
  EXPECT_NEAR(MrHeading(frame), 300, 1e-3) << "held";

  // NAN needs its own cases because every ordered comparison with it is false, so a check such as
  // pitch > 90 would not catch it.
  const struct {
    double heading, pitch, roll;
  } refused[] = {{0, 91, 0}, {0, 0, -181}, {NAN, 0, 0}, {0, NAN, 0}};
  for (const auto& r : refused) EXPECT_FALSE(bench.Board().SetAttitude(r.heading, r.pitch, r.roll, 3000));
  frame = LastMr(bench.Advance(1000));
  EXPECT_NEAR(MrHeading(frame), 300, 1e-3) << "a refused attitude changes nothing";
}

}  // namespace
