// yq-tool receiver start-work against the simulated board, real time, on three "sharedmem" ports
// and on one.

#include "ToolGroup.h"

#include "Simulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Runs start-work in real time against a simulated board with a fixed position and a float
// solution, and reads back the lines it prints. The number of channels is the test's choice, and
// they are named GTA1 upward to match the ports on the command line. The tests call the tool
// directly, so output piles up in out_ until a test clears it.
class ReceiverStartWorkTest : public TestSupport::TempRootsTest {
 protected:
  void StartBoard(int channels) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("rate 10\nposition 48.1 11.5 520\naccuracy 0 float 0.2 0.3\n", scenario, error))
        << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
    for (int i = 1; i <= channels; ++i) ASSERT_TRUE(sim_->AddLocalChannel(L"GTA" + std::to_wstring(i)));
    ASSERT_TRUE(sim_->Start());
  }
  void TearDown() override {
    // The board is stopped before the base class cleans up.
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

TEST_F(ReceiverStartWorkTest, ThreePortsGiveOneLinePerEpochAndTheCount) {
  StartBoard(3);
  ASSERT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "sharedmem:GTA2", "sharedmem:GTA3", "start-work",
                             "--epochs", "3"},
                            out_, err_),
            0)
      << err_.str();
  const std::vector<std::string> lines = Lines();
  // Three epoch lines and the closing count make 4; stopping here also guards the indexing below.
  ASSERT_EQ(lines.size(), 4u) << out_.str();
  for (int i = 0; i < 3; ++i) {
    std::istringstream fields(lines[i]);
    std::string time;
    double latitude = 0, longitude = 0, height = 0;
    int type = 0, satellites = 0;
    // Extraction ends at white space, so the time must be printed as one word or the numbers after
    // it would shift.
    ASSERT_TRUE(fields >> time >> latitude >> longitude >> height >> type >> satellites) << lines[i];
    EXPECT_EQ(time.size(), 23u) << time;
    // 1e-4 degrees is about 11 m of latitude and, at 48.1 degrees north, about 7 m of longitude.
    EXPECT_NEAR(latitude, 48.1, 1e-4);
    EXPECT_NEAR(longitude, 11.5, 1e-4);
    EXPECT_NEAR(height, 520, 3);
    EXPECT_EQ(type, 3);  // float
    EXPECT_GT(satellites, 3);
  }
  EXPECT_EQ(lines[3].rfind("epochs\t", 0), 0u);
  EXPECT_FALSE(sim_->GetTranscript().Received("dev/ser/a").empty());
}

TEST_F(ReceiverStartWorkTest, OnePortAndRefusedOptions) {
  StartBoard(1);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "start-work", "--epochs", "x"}, out_, err_), 2);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "start-work", "--fast"}, out_, err_), 2);
  // Drops whatever the refused runs printed, so the line count below belongs to the last run.
  out_.str("");
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "start-work", "--epochs", "1"}, out_, err_), 0)
      << err_.str();
  // One epoch line and the count.
  EXPECT_EQ(Lines().size(), 2u);
}

}  // namespace
