// yq-tool receiver cycle-slips and rtk-flags against the simulated board in real time.

#include "ToolGroup.h"

#include "Simulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

class ReceiverDiagnosticsTest : public TestSupport::TempRootsTest {
 protected:
  void StartBoard(const std::string& text) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("rate 5\nposition 48.1 11.5 520\n" + text, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
    ASSERT_TRUE(sim_->AddLocalChannel(channel_));
    ASSERT_TRUE(sim_->Start());
  }
  void TearDown() override {
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }
  std::string Address() const { return "sharedmem:" + std::string(channel_.begin(), channel_.end()); }

  // Unique per process: ctest runs the test executables side by side.
  std::wstring channel_ = L"GTD" + std::to_wstring(::getpid());
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

TEST_F(ReceiverDiagnosticsTest, CycleSlipsRecordsTheGoodLinesTheBoardSentInOrder) {
  StartBoard("css rate 2\ncss fault five\ncss fault split\ncss fault seven\ncss fault lower\ncss fault minus\n");
  ASSERT_EQ(YqTool::RunTool({"receiver", Address(), "cycle-slips", "--seconds", "2"}, out_, err_), 0) << err_.str();

  // The good lines in the order the board sent them, read apart from the program's detector.
  const std::string sent = sim_->GetTranscript().SentBytes("dev/ser/a");
  const std::regex good("CSS((?:,[0-9]{1,10}){6})(?=\r\n)");
  std::vector<std::string> expected;
  for (auto it = std::sregex_iterator(sent.begin(), sent.end(), good); it != std::sregex_iterator(); ++it) {
    std::string fields = (*it)[1].str();
    for (char& c : fields) c = c == ',' ? '\t' : c;
    expected.push_back("CSS" + fields);
  }
  std::vector<std::string> recorded;
  std::istringstream lines(out_.str());
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("CSS\t", 0) == 0) recorded.push_back(line);
  // Two seconds at five epochs a second, two lines an epoch; how many were read before the end
  // depends on the machine, and those after the read are not recorded.
  ASSERT_FALSE(recorded.empty()) << out_.str();
  ASSERT_LE(recorded.size(), expected.size());
  EXPECT_EQ(recorded, std::vector<std::string>(expected.begin(), expected.begin() + static_cast<long>(recorded.size())));
  EXPECT_NE(out_.str().find("records\t" + std::to_string(recorded.size()) + "\n"), std::string::npos);
  EXPECT_NE(sent.find("css,"), std::string::npos);  // the faulty ones were there

  bool consoleBack = false;
  for (const auto& entry : sim_->GetTranscript().Received())
    consoleBack = consoleBack || entry.bytes.find("set,console,/dev/null") != std::string::npos;
  EXPECT_TRUE(consoleBack);
}

TEST_F(ReceiverDiagnosticsTest, RtkFlagsShowsFourCountersPerEngineWithEqualSums) {
  StartBoard("param /par/pos/pd/numeng 3\naccuracy 0 fixed 0.01 0.02\nsatellites 9 6\n");
  ASSERT_EQ(YqTool::RunTool({"receiver", Address(), "rtk-flags", "--seconds", "3"}, out_, err_), 0) << err_.str();
  std::istringstream lines(out_.str());
  std::string header;
  ASSERT_TRUE(std::getline(lines, header));
  EXPECT_EQ(header, "engine\tL-Y-\tL+Y-\tL-Y+\tL+Y+\tsum");
  long long sum = -1;
  long long flagged = 0, yCodes = 0;
  int engines = 0;
  for (int engine, a, b, c, d; lines >> engine >> a >> b >> c >> d;) {
    long long total = 0;
    lines >> total;
    EXPECT_EQ(engine, engines++);
    EXPECT_EQ(total, 0LL + a + b + c + d);
    if (sum >= 0) {
      EXPECT_EQ(total, sum) << "every counted word adds one to each engine";
    }
    sum = total;
    flagged += b + d;
    yCodes += c + d;
  }
  EXPECT_EQ(engines, 3) << out_.str();
  EXPECT_GT(sum, 0);
  EXPECT_GT(flagged, 0);
  EXPECT_GT(yCodes, 0);
}

TEST_F(ReceiverDiagnosticsTest, ArgumentsAndARefusedCount) {
  StartBoard("");
  EXPECT_EQ(YqTool::RunTool({"receiver", Address(), "cycle-slips"}, out_, err_), 2);
  EXPECT_EQ(YqTool::RunTool({"receiver", Address(), "rtk-flags", "--seconds", "0"}, out_, err_), 2);
}

}  // namespace
