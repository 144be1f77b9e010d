// The standard message set and its "em" lines for two board types, extra messages behind "ET",
// and what the simulated board receives.

#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

namespace WQRM {
namespace {

std::string Body(const std::string& line) { return line.substr(line.find('{')); }

TEST(StreamManagerTest, TheStandardSetFillsItsLines) {
  RcvGnssStreamManager manager;
  MessageList extra;
  extra.Add(2, "MR", 0.1);
  const auto lines = MessageOutputCommand::Build(true, manager.StandardMessageSet(extra, 1), "");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 22), "em,,{/msg/bwx/RT:1,/ms");
  EXPECT_NE(lines[0].find("/msg/bwx/PS:1}"), std::string::npos);
  EXPECT_EQ(lines[1].substr(0, 18), "em,,{/msg/bwx/SP:1");
  EXPECT_EQ(Body(lines[1]).size(), 181u);  // 180 characters before the closing brace
  EXPECT_NE(lines[1].find("/msg/nmea/ZDA:1,/msg/nmea/GGA:1"), std::string::npos);
  EXPECT_NE(lines[1].find("/msg/bwx/PG:0.02,/msg/bwx/VG:0.02"), std::string::npos);
  EXPECT_EQ(lines[2], "em,,{/msg/bwx/MR:0.1,/msg/bwx/gs:1,/msg/bwx/ns:1,/msg/bwx/ET:1}");

  const auto plain = MessageOutputCommand::Build(true, manager.StandardMessageSet(MessageList(), 1), "");
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[2], "em,,{/msg/bwx/gs:1,/msg/bwx/ns:1,/msg/bwx/ET:1}");

  const auto peldrin = MessageOutputCommand::Build(true, manager.StandardMessageSet(MessageList(), 3), "");
  ASSERT_EQ(peldrin.size(), 2u);
  EXPECT_NE(peldrin[0].find("/msg/bwx/VG:0.02}"), std::string::npos);
  EXPECT_EQ(peldrin[1].substr(0, 18), "em,,{/msg/bwx/DO:1");
  EXPECT_EQ(peldrin[0].find("/msg/bwx/E1"), std::string::npos);
}

class StreamManagerBoardTest : public Testing::SimulatedBoardTest {};

TEST_F(StreamManagerBoardTest, TheBoardReceivesTheLinesAndEpochsAreFramed) {
  sim_ = std::make_unique<GnssSim::Simulator>(Scenario(""), simClock_);
  ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim_->Start());
  std::string error;
  ReceiverModelPtr model(new ReceiverModel(clock_));
  model->AttachPort(OpenPortAddress(L"sharedmem:GTA1", error));
  RcvGnssStreamManager manager;
  manager.SetReceiverModel(model);
  manager.OrderMessages(MessageList(), 1);
  const auto expected = MessageOutputCommand::Build(true, manager.StandardMessageSet(MessageList(), 1), "");
  const auto received = WaitForReceived("em,,{", expected.size());
  ASSERT_EQ(received.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NE(received[i].bytes.find(expected[i]), std::string::npos);

  MessageList bl;
  bl.Add(2, "BL", 0);
  EXPECT_EQ(manager.AddMessages(bl), 1);
  EXPECT_FALSE(WaitForReceived("dm,,{/msg/bwx/ET};em,,{/msg/bwx/BL,/msg/bwx/ET}", 1).empty());
  EXPECT_EQ(manager.StopMessageStream(), 1);
  model.reset();
}

}  // namespace
}  // namespace WQRM
