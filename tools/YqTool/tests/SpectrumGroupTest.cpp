// yq-tool spectrum read against the simulated board in real time (five epochs a second, the
// whole sweep within about a second, the poll shrunk to 0.1 s).

#include "ToolGroup.h"

#include "Simulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class SpectrumGroupTest : public TestSupport::TempRootsTest {
 protected:
  void StartBoard(const std::string& text) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("rate 5\nspectrum rate 200\n" + text, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
  }
  void TearDown() override {
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }
  int Run(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"spectrum", "read", "sharedmem:GTA1", "--wait-scale", "0.1"};
    args.insert(args.end(), extra.begin(), extra.end());
    return YqTool::RunTool(args, out_, err_);
  }
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

TEST_F(SpectrumGroupTest, ReadPrintsSixBandsWithTheReversedOnePutRight) {
  StartBoard("param /par/ant/curinp ext\n");
  ASSERT_EQ(Run({"--averages", "4", "--cable", "RG58C/U", "--length", "10"}), 0) << err_.str();
  std::istringstream lines(out_.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "band\tfrom\tto\tsamples\tagc\tgain\tcable\tcorrection");
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  ASSERT_EQ(rows.size(), 7u) << out_.str();
  EXPECT_EQ(rows[0], "GPSL1\t1571.330\t1579.510\t818\t10.00\t44.00\t10.30\t44.30");
  EXPECT_EQ(rows[5].rfind("GLNL3\t1198.000\t1206.180\t818\t", 0), 0u) << rows[5];
  EXPECT_EQ(rows[6], "received\t100.0");
  bool averages = false;
  for (const auto& entry : sim_->GetTranscript().Received())
    averages = averages || entry.bytes.find("set,/par/spectr/n_aver,4") != std::string::npos;
  EXPECT_TRUE(averages);
}

TEST_F(SpectrumGroupTest, ASweepOneSampleShortExitsWithDataLoss) {
  StartBoard("spectrum skip 9\n");
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(err_.str(), "data loss\n");
  EXPECT_TRUE(out_.str().empty());
}

TEST_F(SpectrumGroupTest, BadArguments) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"spectrum"}, {"spectrum", "read"}, {"spectrum", "read", "sharedmem:X", "--averages", "0"},
        {"spectrum", "read", "sharedmem:X", "--length"}, {"spectrum", "scan", "sharedmem:X"}})
    EXPECT_EQ(YqTool::RunTool(args, out_, err_), 2);
}

}  // namespace
