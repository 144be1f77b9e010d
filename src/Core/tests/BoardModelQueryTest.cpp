// The device-kind query against the board simulator on "sharedmem:GTA1" in a temporary device
// root: the model text the board reports decides the kind, and the exchange is in its transcript.

#include <memory>

#include "Core/Controllers/DeviceKind.h"
#include "Core/Controllers/SharedMemoryBoardParameters.h"
#include "SimClock.h"
#include "Simulator.h"
#include "Utils/tests/Paths/TempRoots.h"

namespace CoreTest {
namespace {

class BoardModelQueryTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    simulator = std::make_unique<GnssSim::Simulator>(GnssSim::Scenario{}, std::make_shared<GnssSim::ManualSimClock>());
    ASSERT_TRUE(simulator->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(simulator->Start());
  }
  void TearDown() override {
    simulator->Stop();
    simulator.reset();
    TempRootsTest::TearDown();
  }
  // One connection for the whole test: the board serves one client per channel.
  class SharedConnection : public Core::IBoardParameterSource {
   public:
    explicit SharedConnection(Core::SharedMemoryBoardParameters& board) : board_(board) {}
    bool Open() override { return board_.Open(); }
    std::string GetParameter(const std::string& name, int timeoutMs) override {
      return board_.GetParameter(name, timeoutMs);
    }

   private:
    Core::SharedMemoryBoardParameters& board_;
  };
  Core::DeviceKindProbes Probes() {
    Core::DeviceKindProbes probes;
    probes.boardParameters = [this] { return std::unique_ptr<Core::IBoardParameterSource>(new SharedConnection(board)); };
    probes.wait = [](int) {};
    probes.programPath = L"/nowhere/YQ";
    return probes;
  }
  std::unique_ptr<GnssSim::Simulator> simulator;
  Core::SharedMemoryBoardParameters board;
};

TEST_F(BoardModelQueryTest, TheBoardsModelDecidesTheKind) {
  EXPECT_EQ(Core::QueryBoardModelKind(Probes()), OrvanteYQ);  // the simulator reports "ZK_YQ"
  simulator->SetParameter("rcv/model", "ZK_QX_2024");
  EXPECT_EQ(Core::DetectDeviceKind(Probes()), OrvanteQX);
  simulator->SetParameter("rcv/model", "PELDRIN");
  EXPECT_EQ(Core::QueryBoardModelKind(Probes()), 0);
  bool asked = false;
  for (const auto& entry : simulator->GetTranscript().Entries())
    if (entry.bytes.find("print,/par/rcv/model") != std::string::npos) asked = true;
  EXPECT_TRUE(asked);
}

TEST_F(BoardModelQueryTest, OnlyAGoodReplyToOurOwnRequestGivesAValue) {
  ASSERT_TRUE(board.Open());
  EXPECT_EQ(board.GetParameter("/par/rcv/model", 5000), "ZK_YQ");
  // "ER unknown parameter": its text is no value.
  EXPECT_EQ(board.GetParameter("/par/no/such/parameter", 5000), "");
  // The next request has a tag of its own and is not answered by the refusal before it.
  EXPECT_EQ(board.GetParameter("/par/rcv/model", 5000), "ZK_YQ");
}

TEST_F(BoardModelQueryTest, NoBoardMeansNoAnswer) {
  simulator->Stop();
  Core::SharedMemoryBoardParameters parameters(L"sharedmem:GTA9");
  EXPECT_FALSE(parameters.Open());
  EXPECT_EQ(parameters.GetParameter("/par/rcv/model", 100), "");
}

}  // namespace
}  // namespace CoreTest
