// The board's cycle-slip lines: the "css" scenario lines, the lines on the console port while
// "rtk/cs" is "1" with the faults one an epoch, and the RTK engine flag words of "sc"/"s2"/"s3".

#include "BoardTestSupport.h"
#include "CycleSlipScenario.h"
#include "EngineFlagWords.h"
#include "Scenario.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using GnssSimTest::BoardBench;
using GnssSimTest::ProgramLine;

TEST(CycleSlipScenarioTest, LinesAndTheirErrors) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("css rate 3\ncss fault five\ncss fault split\ncss fault long\n", scenario, error))
      << error;
  EXPECT_EQ(scenario.cycleSlips.linesPerEpoch, 3);
  EXPECT_EQ(scenario.cycleSlips.faults,
            (std::vector<GnssSim::CycleSlipFault>{GnssSim::CycleSlipFault::FiveFields, GnssSim::CycleSlipFault::Split,
                                                  GnssSim::CycleSlipFault::LongField}));
  for (const char* bad : {"css rate -1\n", "css rate\n", "css fault eight\n", "css drop 1\n"}) {
    GnssSim::Scenario other;
    EXPECT_FALSE(GnssSim::ParseScenario(bad, other, error)) << bad;
  }
}

TEST(CycleSlipScenarioTest, LinesGoToTheConsoleWhileSwitchedOnWithOneFaultAnEpoch) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario("css rate 2\ncss fault split\ncss fault seven\ncss fault lower\n"
                                     "css fault minus\ncss fault five\ncss fault long\n",
                                     scenario, error));
  BoardBench bench(scenario);
  EXPECT_EQ(bench.Advance(2000).find("CSS"), std::string::npos);  // off by default
  bench.Exchange(ProgramLine("1", "set,/par/console,/cur/term"));
  EXPECT_NE(bench.Exchange(ProgramLine("2", "print,/par/console")).find("/dev/ser/a"), std::string::npos);
  bench.Exchange(ProgramLine("3", "set,/par/rtk/cs,1"));
  std::string all = bench.Advance(1000);
  EXPECT_NE(all.back(), '\n');  // the split line's first half ends the write
  const std::string rest = bench.Advance(1);
  EXPECT_EQ(rest.substr(rest.size() - 2), "\r\n");  // and the rest comes in one of its own
  all += rest;
  for (int i = 1; i < 7; ++i) all += bench.Advance(1000);
  const std::regex good("CSS(,[0-9]{1,10}){6}");
  int goodLines = 0, otherLines = 0;
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = all.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = all.substr(start, end - start);
    (std::regex_match(line, good) ? goodLines : otherLines) += 1;
    start = end + 2;
  }
  EXPECT_EQ(goodLines, 7 * 2 + 1);  // the split one is a good line in two writes
  EXPECT_EQ(otherLines, 5);
  EXPECT_NE(all.find("css,"), std::string::npos);
  EXPECT_NE(all.find(",99999999999,"), std::string::npos);

  bench.Exchange(ProgramLine("4", "set,/par/rtk/cs,0"));
  EXPECT_EQ(bench.Advance(2000).find("CSS"), std::string::npos);
  EXPECT_NE(bench.Exchange(ProgramLine("5", "set,/par/rtk/cs,2")).find("ER"), std::string::npos);
}

TEST(CycleSlipScenarioTest, EngineFlagWordsHoldACodePerEngineThenTheYCode) {
  GnssSim::SatelliteState used;
  used.used = true;
  used.prn = 5;
  GnssSim::SatelliteState unused = used;
  unused.used = false;
  EXPECT_EQ(GnssSim::EngineFlagWord(unused, "sc", 3, 1000), 0xFFFFFFFFu);
  bool flagged = false, unflagged = false, yOn = false, yOff = false;
  for (std::int64_t ms = 0; ms < 200000; ms += 1000) {
    const std::uint32_t word = GnssSim::EngineFlagWord(used, "s2", 3, ms);
    EXPECT_EQ(word >> 16, 0u);  // three engines and the Y code: four nibbles
    for (int engine = 0; engine < 3; ++engine) {
      const unsigned code = (word >> (4 * engine)) & 0xF;
      (code == 1 || code == 2 || code == 9 ? flagged : unflagged) = true;
    }
    (((word >> 12) & 0xF) != 0 ? yOn : yOff) = true;
  }
  EXPECT_TRUE(flagged && unflagged && yOn && yOff);
}

}  // namespace
