/*
 * Scenario text is parsed into a Scenario, an EpochModel turns that and a GPS time into a
 * snapshot, and a ParameterTree answers for settings by path; no channel or running clock is
 * involved. The epoch tests take the model's first epoch for a 1000 ms period and add milliseconds
 * to it, so the same time can be asked for again or out of order. Parser failures come back as
 * false with a reason that starts with the line number.
 */
#include "EpochModel.h"
#include "ParameterTree.h"
#include "Scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ScenarioTest, TheExampleFileParses) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::LoadScenarioFile(std::string(GNSS_BOARD_SIM_SCENARIOS) + "/stakeout-walk.txt",
                                        scenario, error))
      << error;
  EXPECT_EQ(scenario.seed, 7u);
  EXPECT_GE(scenario.track.size(), 3u);
  EXPECT_GE(scenario.accuracy.size(), 3u);
  EXPECT_FALSE(scenario.faults.empty());
  EXPECT_FALSE(scenario.files.empty());
}

TEST(ScenarioTest, ErrorsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"seed 1\nbogus 3\n", "line 2: unknown directive \"bogus\""},
      {"waypoint 5 1 2 3\nwaypoint 4 1 2 3\n", "line 2: waypoints must follow in time"},
      {"accuracy 0 excellent 1 1\n",
       "line 1: accuracy needs T none|standalone|dgps|float|fixed SIGMA_H SIGMA_V"},
      {"fault 3 explode\n", "line 1: unknown fault \"explode\""},
      {"start 2024-13-01T00:00:00\n", "line 1: start needs YYYY-MM-DDThh:mm:ss"},
      {"file ../etc/passwd 10\n", "line 1: file name must be a plain name"},
      {"rate 0\n", "line 1: rate needs 0 < Hz <= 50"},
  };
  for (const auto& c : cases) {
    GnssSim::Scenario scenario;
    std::string error;
    EXPECT_FALSE(GnssSim::ParseScenario(c.first, scenario, error)) << c.first;
    EXPECT_EQ(error, c.second);
  }
}

TEST(EpochModelTest, SameSeedSameEpochsOtherSeedOtherNoise) {
  GnssSim::Scenario a, b, c;
  // Scenarios a and b keep the default seed; the test relies on 2 being a different one.
  c.seed = 2;
  GnssSim::EpochModel ma(a), mb(b), mc(c);
  const std::int64_t t = ma.FirstEpochGpsMs(1000) + 5000;
  const GnssSim::EpochSnapshot ea = ma.At(t), eb = mb.At(t), ec = mc.At(t);
  EXPECT_EQ(ea.latitudeDeg, eb.latitudeDeg);
  EXPECT_EQ(ea.satellites.size(), eb.satellites.size());
  EXPECT_EQ(ea.satellites[3].elevationDeg, eb.satellites[3].elevationDeg);
  EXPECT_NE(ea.latitudeDeg, ec.latitudeDeg);
}

TEST(EpochModelTest, TrackAccuracyAndTime) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(
      GnssSim::ParseScenario("start 2024-03-01T10:00:00\n"
                             "position 10 20 100\nwaypoint 10 10.001 20 100\n"
                             "accuracy 0 standalone 0 0\naccuracy 5 float 0 0\naccuracy 8 fixed 0 0\n",
                             scenario, error))
      << error;
  GnssSim::EpochModel model(scenario);
  const std::int64_t start = model.FirstEpochGpsMs(1000);
  // Five of the ten seconds to the waypoint have passed, so the latitude is halfway, 10.0005. The
  // accuracy line at 5 s applies from exactly that moment: 1 ms earlier the solution is still
  // standalone.
  const GnssSim::EpochSnapshot mid = model.At(start + 5000);
  EXPECT_NEAR(mid.latitudeDeg, 10.0005, 1e-9);
  EXPECT_EQ(mid.solution, GnssSim::SolutionType::Float);
  EXPECT_NEAR(mid.headingDeg, 0.0, 1e-6);  // walking north
  // 0.001 degree of latitude is about 110.6 m here, walked in 10 s, so about 11.06 m/s north.
  EXPECT_NEAR(mid.velocityNed[0], 110.6 / 10, 0.1);
  EXPECT_EQ(model.At(start + 4999).solution, GnssSim::SolutionType::Standalone);
  EXPECT_EQ(model.At(start + 20000).solution, GnssSim::SolutionType::Fixed);
  EXPECT_NEAR(model.At(start + 20000).latitudeDeg, 10.001, 1e-9);  // stays at the last waypoint

  // 10:00:05 UTC on 2024-03-01 with 18 leap seconds; GPS week 2303.
  EXPECT_EQ(mid.utc.hour, 10);
  EXPECT_EQ(mid.utc.second, 5);
  EXPECT_EQ(mid.gpsWeek, 2303);
  // The GPS week starts on Sunday and this is a Friday: five whole days, ten hours, 5 s and the 18
  // leap seconds make 468023 s.
  EXPECT_EQ(mid.towMs, (5u * 86400u + 36000u + 5u + 18u) * 1000u);
  EXPECT_GT(mid.hdop, 0.3);
  EXPECT_LT(mid.hdop, 5.0);
}

TEST(EpochModelTest, TooFewSatellitesGiveNoSolution) {
  GnssSim::Scenario scenario;
  // A position needs four satellites, for three coordinates and the receiver's clock; with three,
  // none counts as used.
  scenario.gpsSatellites = 3;
  scenario.glonassSatellites = 0;
  GnssSim::EpochModel model(scenario);
  const GnssSim::EpochSnapshot epoch = model.At(model.FirstEpochGpsMs(1000));
  EXPECT_EQ(epoch.solution, GnssSim::SolutionType::None);
  EXPECT_EQ(epoch.UsedCount(), 0);
  EXPECT_DOUBLE_EQ(epoch.hdop, 99.9);
}

TEST(ParameterTreeTest, PathsGroupsAndOverrides) {
  GnssSim::ParameterTree tree;
  // A leading "/par/" is dropped, "/cur/" loses only its slash, and "/log:on" stays as it is.
  EXPECT_EQ(GnssSim::ParameterTree::NormalizePath("/par/pos/msint"), "pos/msint");
  EXPECT_EQ(GnssSim::ParameterTree::NormalizePath("pos/orient"), "pos/orient");
  EXPECT_EQ(GnssSim::ParameterTree::NormalizePath("/cur/file/a"), "cur/file/a");
  EXPECT_EQ(GnssSim::ParameterTree::NormalizePath("/log:on"), "/log:on");
  std::string out;
  ASSERT_TRUE(tree.Print("rcv/ver", out));
  // A group prints its names in alphabetical order, and a value with commas is not quoted, so
  // commas alone do not separate the entries.
  EXPECT_EQ(out, "{board=ZK_YQ_5,boot=3,father=2.1.4,hw=2,main=3.5.10 Jan,12,2012}");
  tree.AddPort("dev/ser/a", 115200);
  ASSERT_TRUE(tree.Print("dev/ser", out));
  EXPECT_EQ(out, "{a={imode=cmd,rate=115200,rtscts=off}}");
  EXPECT_EQ(tree.Set("dev/ser/a/rate", "9600"), "");
  EXPECT_EQ(tree.Set("dev/ser/a/rate", "9601"), "invalid value");
  tree.Override("rcv/model", "PELDRIN");
  EXPECT_EQ(tree.Value("rcv/model"), "PELDRIN");
  // The reset undoes Override and Set alike but keeps the added port, whose rate returns to the
  // 115200 given to AddPort.
  tree.ResetToDefaults();
  EXPECT_EQ(tree.Value("rcv/model"), "ZK_YQ");
  EXPECT_EQ(tree.Value("dev/ser/a/rate"), "115200");
  EXPECT_FALSE(tree.Print("nothing", out));
}

}  // namespace
