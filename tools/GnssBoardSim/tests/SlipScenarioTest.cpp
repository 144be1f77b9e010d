// Lock counters rise by one a second and a scripted slip restarts exactly the counter it names;
// the board's "SC" and "S2" frames carry them.

#include "EpochModel.h"
#include "EpochWriter.h"
#include "ParsedScenario.h"
#include "Scenario.h"

#include <gtest/gtest.h>

namespace {

// GPS is system 1 and GLONASS system 2; a line without a band means L1.
TEST(SlipScenarioTest, LinesParseWithTheirDefaultsAndBadOnesNameTheProblem) {
  const GnssSim::Scenario scenario = GnssSimTest::ParsedScenario("slip 5 gps 12\nslip 7.5 glonass 3 L2\n");
  ASSERT_EQ(scenario.slips.size(), 2u);
  EXPECT_EQ(scenario.slips[0].system, 1);
  EXPECT_EQ(scenario.slips[0].number, 12);
  EXPECT_EQ(scenario.slips[0].band, 1);
  EXPECT_DOUBLE_EQ(scenario.slips[1].timeS, 7.5);
  EXPECT_EQ(scenario.slips[1].system, 2);
  EXPECT_EQ(scenario.slips[1].band, 2);

  // The numbers 33 and 25 lie one past the 32 GPS and 24 GLONASS satellites.
  for (const char* bad : {"slip 5 galileo 3\n", "slip 5 gps\n", "slip -1 gps 3\n", "slip 5 gps 33\n",
                          "slip 5 glonass 25\n", "slip 5 gps 3 L5\n"}) {
    GnssSim::Scenario s;
    std::string error;
    EXPECT_FALSE(GnssSim::ParseScenario(bad, s, error)) << bad;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the reason free.
    EXPECT_EQ(error.rfind("line 1: slip", 0), 0u) << error;
  }
}

TEST(SlipScenarioTest, OnlyTheNamedCounterDropsAtItsTimeAndRisesAgain) {
  GnssSim::Scenario scenario = GnssSimTest::ParsedScenario("satellites 6 4\n");
  // The slip has to name a satellite that is in the sky, so a model without the slip first tells
  // the number of satellite 0. The second scenario repeats the same "satellites" line, which keeps
  // that satellite at index 0.
  GnssSim::EpochModel probe(scenario);
  const std::int64_t first = probe.FirstEpochGpsMs(1000);
  const GnssSim::SatelliteState target = probe.At(first).satellites.at(0);
  scenario = GnssSimTest::ParsedScenario("satellites 6 4\nslip 3 gps " + std::to_string(target.prn) + "\n");
  GnssSim::EpochModel model(scenario);

  std::vector<std::uint16_t> l1, l2, other;
  for (int second = 0; second <= 5; ++second) {
    const GnssSim::EpochSnapshot epoch = model.At(first + 1000LL * second);
    l1.push_back(epoch.satellites.at(0).lockCounterL1);
    l2.push_back(epoch.satellites.at(0).lockCounterL2);
    other.push_back(epoch.satellites.at(1).lockCounterL1);
  }
  const double startOffset = static_cast<double>(first - model.StartGpsMs()) / 1000.0;
  // The lists below count seconds from the first epoch but the slip counts from the scenario's
  // start, so the two must coincide.
  ASSERT_EQ(startOffset, 0.0);
  // Counters begin at 60. At second 3 the slipped one reads 0 where L2 reads 63, then both rise by
  // one a second.
  EXPECT_EQ(l1, (std::vector<std::uint16_t>{60, 61, 62, 0, 1, 2}));
  EXPECT_EQ(l2, (std::vector<std::uint16_t>{60, 61, 62, 63, 64, 65}));
  EXPECT_EQ(other, l2);
}

TEST(SlipScenarioTest, TheScAndS2FramesCarryTheCounters) {
  GnssSim::Scenario scenario = GnssSimTest::ParsedScenario("satellites 2 0\n");
  GnssSim::EpochModel model(scenario);
  // Two seconds after the start the counters stand at 60 + 2 = 62.
  const GnssSim::EpochSnapshot epoch = model.At(model.FirstEpochGpsMs(1000) + 2000);
  GnssSim::EpochWriter writer(GnssSim::EpochWriterOptions{}, [] { return false; });
  for (const char* id : {"SC", "S2"}) {
    GnssSim::MessageItem item;
    item.format = "bwx";
    item.id = id;
    const std::string frame = writer.WriteMessage(epoch, item);
    // "SC" + three length characters, then one little-endian 16-bit counter per satellite.
    ASSERT_GE(frame.size(), 9u) << id;
    // The low byte comes first: 62 is 3E 00. The casts to unsigned char keep a byte of 0x80 or
    // more from turning negative when widened.
    const auto counter = static_cast<unsigned>(static_cast<unsigned char>(frame[5])) |
                         static_cast<unsigned>(static_cast<unsigned char>(frame[6])) << 8;
    EXPECT_EQ(counter, 62u) << id;
  }
}

}  // namespace
