// The board's spectrum sweep: the "spectrum" scenario lines, one sweep per data switch at the
// scenario rate, and the three faults (stall, a sample skipped, a short body).

#include "BoardTestSupport.h"
#include "ParameterTree.h"
#include "Scenario.h"
#include "SpectrumScenario.h"

#include <gtest/gtest.h>

namespace {

using GnssSimTest::BoardBench;
using GnssSimTest::ProgramLine;

// The bytes form a signed 16-bit number, low byte first: 0x31 0x03 gives 0x0331, 817. The casts to
// unsigned char keep a byte of 0x80 or more from spreading its sign over the other one.
int Index(const std::string& body) { return static_cast<std::int16_t>((unsigned char)body[0] | (unsigned char)body[1] << 8); }
// Bytes 2 and 3 hold the index of the sweep's last sample, the same in the same form as the
// sample's own index.
int Last(const std::string& body) { return static_cast<std::int16_t>((unsigned char)body[2] | (unsigned char)body[3] << 8); }

TEST(SpectrumScenarioTest, LinesAndTheirErrors) {
  const std::pair<const char*, bool> cases[] = {
      {"spectrum rate 5\nspectrum stall 10\nspectrum skip 3\nspectrum short 4\n", true},
      {"spectrum rate 0\n", false},
      {"spectrum stall\n", false},
      {"spectrum drop 3\n", false},
  };
  for (const auto& c : cases) {
    GnssSim::Scenario scenario;
    std::string error;
    EXPECT_EQ(GnssSim::ParseScenario(c.first, scenario, error), c.second) << c.first << error;
    // A refused text ends its case here, so nothing is claimed about the values it leaves in the
    // scenario.
    if (!c.second) continue;
    EXPECT_EQ(scenario.spectrum.samplesPerEpoch, 5);
    EXPECT_EQ(scenario.spectrum.stallAfter, 10);
    EXPECT_EQ(scenario.spectrum.skipIndex, 3);
    EXPECT_EQ(scenario.spectrum.shortIndex, 4);
  }
}

// The program writes a calibration one band at a time, to the list's item.
TEST(SpectrumScenarioTest, CalibrationItemsAreSetAndReadOneByOne) {
  GnssSim::ParameterTree tree;
  EXPECT_EQ(tree.Set("spectr/calibext/0", "419"), "");
  EXPECT_EQ(tree.Set("spectr/calibext/5", "-5"), "");
  EXPECT_EQ(tree.Value("spectr/calibext"), "{419,0,0,0,0,-5}");
  EXPECT_EQ(tree.Value("spectr/calib"), "{0,0,0,0,0,0}") << "the other antenna's list stays";
  std::string item;
  ASSERT_TRUE(tree.Print("spectr/calibext/5", item));
  EXPECT_EQ(item, "-5");
  // The list has six items, 0 to 5, so index 6 is the first one past its end.
  const char* const refused[] = {"spectr/calibext/6", "spectr/calibext/x", "spectr/frq_step/0"};
  for (const char* key : refused) EXPECT_EQ(tree.Set(key, "1"), "unknown parameter") << key;
  // An item takes a single number; a list is refused and, as the next check shows, leaves the old
  // values in place.
  EXPECT_EQ(tree.Set("spectr/calibext/1", "1,2"), "invalid value");
  EXPECT_EQ(tree.Value("spectr/calibext"), "{419,0,0,0,0,-5}");
}

TEST(SpectrumScenarioTest, OneSweepPerDataSwitchWithItsFaults) {
  GnssSim::SpectrumScenario scenario;
  // With 300 samples a call, the 818 samples come as 300, 300 and 218, and the fourth call returns
  // none.
  scenario.samplesPerEpoch = 300;
  GnssSim::SpectrumSweep sweep;
  EXPECT_TRUE(sweep.Next(scenario, 16.368).empty());  // data off
  sweep.SetData(true);
  std::vector<std::string> all;
  for (int epoch = 0; epoch < 4; ++epoch)
    for (std::string& body : sweep.Next(scenario, 16.368)) all.push_back(body);
  ASSERT_EQ(all.size(), 818u);  // and nothing after the sweep
  EXPECT_EQ(Index(all.back()), 817);
  EXPECT_EQ(Last(all.front()), 817);
  // Six leading bytes and four groups of six make 30 bytes; the short body below loses one group
  // and has 24.
  EXPECT_EQ(all.front().size(), 6u + 4 * 6);
  // The signed number right after the six leading bytes must be negative.
  EXPECT_LT(static_cast<std::int16_t>((unsigned char)all[0][6] | (unsigned char)all[0][7] << 8), 0);

  scenario.stallAfter = 400;
  scenario.skipIndex = 5;
  scenario.shortIndex = 7;
  sweep.SetData(true);  // a new sweep from 0
  all.clear();
  for (int epoch = 0; epoch < 4; ++epoch)
    for (std::string& body : sweep.Next(scenario, 16.368)) all.push_back(body);
  // The stall counts the skipped sample too: 400 samples less the one left out make 399 bodies.
  ASSERT_EQ(all.size(), 399u);
  EXPECT_EQ(Last(all.front()), 816);  // one sample short
  EXPECT_EQ(Index(all[5]), 5);        // numbered on from the skipped one
  // The short sample is chosen by its place before the skip, so sample 7 stands at position 6
  // here.
  EXPECT_EQ(all[6].size(), 6u + 3 * 6);
}

TEST(SpectrumScenarioTest, TheBoardSendsTheSweepWhileDataAndOutputAreOn) {
  GnssSim::Scenario scenario;
  scenario.spectrum.samplesPerEpoch = 10;
  BoardBench bench(scenario);
  bench.Exchange(ProgramLine("1", "em,,{/msg/bwx/sP:0.1}"));
  // The message is switched on but the data is not, so nothing may come yet.
  EXPECT_TRUE(GnssSimTest::SplitOutput(bench.Advance(1000)).empty());
  bench.Exchange(ProgramLine("2", "set,/par/spectr/data,y"));
  const auto pieces = GnssSimTest::SplitOutput(bench.Advance(1000));
  // This step yields one epoch's worth, the 10 samples set above.
  ASSERT_EQ(pieces.size(), 10u);
  for (const auto& piece : pieces) EXPECT_TRUE(piece.id == "sP" && piece.valid);
  EXPECT_NE(bench.Exchange(ProgramLine("3", "print,/par/spectr/frq0")).find("{-1579.51,"), std::string::npos);
}

}  // namespace
