// yq-tool models cycle-slips, analyzer and power, in process against the simulated board on a
// "sharedmem" port (real time) over a temporary data folder.

#include "ToolGroup.h"

#include "EpochModel.h"
#include "Simulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

// Runs the tool's models commands in process, with a simulated board on one shared memory channel
// and a steady clock. Tool puts the models word and the data folder in front of the arguments it
// is given, and OutLines splits what that run printed for the checks. Runs within one test share
// the same data folder. The argument test starts no board at all.
class ReceiverModelsCommandsTest : public TestSupport::TempRootsTest {
 protected:
  void StartBoard(const std::string& text) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario(text, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
  }
  void TearDown() override {
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }
  int Tool(std::vector<std::string> args) {
    // Only the output is cleared; err_ keeps the text of earlier runs in the same test.
    out_.str("");
    // With "power --full" the tool sees "models --data <folder> power --full". The arguments are
    // taken by value, so the caller's list stays as it was.
    args.insert(args.begin(), {"models", "--data", Host("data")});
    return YqTool::RunTool(args, out_, err_);
  }
  Lines OutLines() const {
    Lines lines;
    std::istringstream in(out_.str());
    // A newline at the very end adds no empty entry, so lines.back() is the last line printed.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

TEST_F(ReceiverModelsCommandsTest, CycleSlipsCountsTheScriptedSlip) {
  const std::string base = "rate 5\nsatellites 6 4\naccuracy 0 fixed 0.01 0.02\n";
  GnssSim::Scenario probe;
  std::string error;
  ASSERT_TRUE(GnssSim::ParseScenario(base, probe, error));
  // The probe is built from the same base text as the board, so the satellite picked here is one
  // the board simulates too. A number written in by hand could name a satellite that is not in
  // view, and no slip would be counted.
  GnssSim::EpochModel geometry(probe);
  const int prn = geometry.At(geometry.FirstEpochGpsMs(200)).satellites.at(0).prn;
  StartBoard(base + "slip 4 gps " + std::to_string(prn) + "\n");
  ASSERT_EQ(Tool({"cycle-slips", "--port", "sharedmem:GTA1", "--epochs", "30", "--mode", "2"}), 0) << err_.str();
  const Lines lines = OutLines();
  ASSERT_EQ(lines.size(), 12u) << out_.str();
  EXPECT_EQ(lines[0], "bin\tsats\tobservations\tepochs\tslips\tshare");
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(lines[1].rfind("0\t", 0), 0u);
  EXPECT_EQ(lines[8].rfind("50\t", 0), 0u);
  EXPECT_EQ(lines.back(), "slips: 1") << out_.str();
  EXPECT_FALSE(sim_->GetTranscript().Received("dev/ser/a").empty());
}

TEST_F(ReceiverModelsCommandsTest, AnalyzerWritesEachSetAndRestoresAndPowerListsItsSettings) {
  StartBoard("satellites 6 4\n");
  ASSERT_EQ(Tool({"analyzer", "--port", "sharedmem:GTA1", "--runs", "6", "--combinations", "antenna", "--passes",
                  "1"}),
            0)
      << err_.str();
  Lines writes, runs;
  for (const std::string& line : OutLines()) {
    if (line.rfind("set /par/ant/inp", 0) == 0) writes.push_back(line);
    if (line.rfind("run ", 0) == 0) runs.push_back(line);
  }
  // Compared in order: the antenna input goes int, ext, ext, int and must end on auto, or the
  // receiver would be left on int.
  EXPECT_EQ(writes, (Lines{"set /par/ant/inp int ok", "set /par/ant/inp ext ok", "set /par/ant/inp ext ok",
                           "set /par/ant/inp int ok", "set /par/ant/inp auto ok"}))
      << out_.str();
  EXPECT_EQ(runs, (Lines{"run 1 ok", "run 2 ok"}));
  const Lines lines = OutLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "passes: 1"), lines.end());
  EXPECT_EQ(lines.back(), "complete");
  EXPECT_NE(out_.str().find("Spectrum Measurement 100%"), std::string::npos);

  // No port is given: power works without one, and the cases below expect it to refuse one.
  ASSERT_EQ(Tool({"power", "--full"}), 0) << err_.str();
  const Lines power = OutLines();
  // Also keeps back() from being called on an empty list.
  ASSERT_GE(power.size(), 12u);
  EXPECT_EQ(power.back().rfind("Stng/Orvante/BackLEDs/red2=", 0), 0u);
}

TEST_F(ReceiverModelsCommandsTest, BadArgumentsAreRefused) {
  // Among the cycle-slips cases are a missing port, missing epochs, zero epochs and a mode of 6.
  const std::vector<std::vector<std::string>> cases = {
      {"cycle-slips", "--epochs", "5"},
      {"cycle-slips", "--port", "sharedmem:GTA1"},
      {"cycle-slips", "--port", "sharedmem:GTA1", "--epochs", "0"},
      {"cycle-slips", "--port", "sharedmem:GTA1", "--epochs", "5", "--mode", "6"},
      {"analyzer", "--port", "sharedmem:GTA1"},
      {"analyzer", "--port", "sharedmem:GTA1", "--runs", "2", "--combinations", "all"},
      {"power", "--port", "sharedmem:GTA1"},
      {"power", "--fast"},
  };
  // No board is running, so 2 rather than the 1 of the last check shows the arguments themselves
  // were refused.
  for (const auto& args : cases) EXPECT_EQ(Tool(args), 2) << args[0] << " " << args.back();
  // No board behind the port.
  EXPECT_EQ(Tool({"analyzer", "--port", "sharedmem:NOBOARD", "--runs", "1"}), 1);
}

}  // namespace
