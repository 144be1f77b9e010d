// A detector the connection keeps beyond the standard five is in a new parser's set before that
// parser's worker runs: the worker walks its set without a lock, so the set must not grow under it.

#include "SimulatedBoard.h"

#include "ReceiverData/Parsers/KezCssParser.h"
#include "ReceiverData/Parsers/TUnknown.h"
#include "Utils/Threads/ThreadPriority.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace WQRM {
namespace {

// The parser workers of this process now (their system name is cut to 15 bytes).
int ParserWorkerCount() {
  const std::string name = Util::ShortThreadName(DataStreamParser::kThreadName);
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm;
    std::getline(std::ifstream(task.path() / "comm"), comm);
    if (comm == name) ++count;
  }
  return count;
}

// Notes how many parser workers ran while a parser's set took its clone.
class WatchedCycleSlipParser : public KezCssParser {
 public:
  static std::atomic<int> workersAtClone;
  IParserData* CreateInstance() override {
    workersAtClone = ParserWorkerCount();
    return new TUnknown<KezCssParser>();
  }
};
std::atomic<int> WatchedCycleSlipParser::workersAtClone{-1};

class KeptDetectorTest : public Testing::SimulatedBoardTest {};

TEST_F(KeptDetectorTest, ItIsInTheNewParserBeforeTheParsersWorkerRuns) {
  sim_ = std::make_unique<GnssSim::Simulator>(Scenario(""), simClock_);
  ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim_->Start());
  std::string error;
  PortHandle port = OpenPortAddress(L"sharedmem:GTA1", error);
  ASSERT_TRUE(port) << error;
  core_ = std::make_unique<ReceiverLink>(state_, clock_);
  ParserDataPtr prototype(new TUnknown<WatchedCycleSlipParser>());
  ASSERT_EQ(core_->AddStreamDetector(prototype.get()), 1);
  ASSERT_EQ(ParserWorkerCount(), 0);

  core_->SetPort(port);

  ASSERT_TRUE(core_->IsConnected());
  EXPECT_EQ(WatchedCycleSlipParser::workersAtClone.load(), 0);
  EXPECT_EQ(ParserWorkerCount(), 1);
  EXPECT_TRUE(core_->IsStreamDetectorEnabled(KezCssParser::kName));
}

}  // namespace
}  // namespace WQRM
