// yq-tool receiver against the simulated board on a "sharedmem" channel and on a serial line.

#include "ToolGroup.h"

#include "Simulator.h"

#include "Paths/TempRoots.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Runs the tool's receiver commands in process against a simulated board and checks exit code,
// standard output and error text. A test calls StartBoard with a scenario text, then Tool once per
// command line. Each Tool call is a new client of the same board, so what one run sets a later run
// can read back. The tests expect 0 for success, 1 for a command that was tried and failed, and 2
// for arguments refused as wrong.
class ReceiverGroupTest : public TestSupport::TempRootsTest {
 protected:
  // The ASSERT_ macros need a function returning void, so a failure here is reported through gtest
  // and not as a result.
  void StartBoard(const std::string& scenarioText) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario(scenarioText, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::ManualSimClock>());
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_FALSE(sim_->AddSerialChannel("", L"COM52").empty());
    ASSERT_TRUE(sim_->Start());
  }
  void TearDown() override {
    // The simulator goes before the base class cleans up, so no board is running by then.
    sim_.reset();
    TestSupport::TempRootsTest::TearDown();
  }
  // Without a board there is nothing to wait for and the command runs at once. The wait's result
  // is not used: when the limit passes, the command runs all the same.
  int Tool(const YqTool::Arguments& args) {
    // The board serves one client per channel: the previous run's client must be gone first.
    if (sim_) TestSupport::WaitFor([&] { return Clients() == 0; }, 20000);
    // Both streams start empty, so a check sees the last run's text alone.
    out_.str("");
    err_.str("");
    return YqTool::RunTool(args, out_, err_);
  }
  // Clients connected to the board's channels now.
  int Clients() {
    // Replays the notes from the start: connected, disconnected, connected gives 1. The sum covers
    // both channels, so a client still on the serial line also holds back a run on the shared
    // memory one.
    int count = 0;
    for (const std::string& note : sim_->GetTranscript().Notes()) {
      if (note == "client connected") ++count;
      if (note == "client disconnected") --count;
    }
    return count;
  }
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

TEST_F(ReceiverGroupTest, ExecPrintsTheCodeAndTheReply) {
  // The scripted fault hits print,/par/rcv/id only, so the model query below still succeeds on the
  // same board.
  StartBoard("fault 0 error 3 print,/par/rcv/id\n");
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "exec", "print,/par/rcv/model"}), 0);
  EXPECT_EQ(out_.str(), "1 ZK_YQ\n");
  EXPECT_EQ(Tool({"receiver", "serial:COM52:115200", "exec", "print,/par/rcv/id"}), 1);
  // Code 0 marks the refused command, against 1 for the answered one above; the text after it is
  // left open.
  EXPECT_EQ(out_.str().substr(0, 2), "0 ");
  EXPECT_EQ(err_.str(), "false\n");
}

TEST_F(ReceiverGroupTest, DownloadWritesTheBoardsFile) {
  StartBoard("file B.jps 5000\n");
  const std::string target = Host("B.jps");
  ASSERT_EQ(Tool({"receiver", "sharedmem:GTA1", "download", "/log/B.jps", target}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "5000 bytes\n");
  std::ifstream file(target, std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string stored;
  sim_->WithBoard([&](GnssSim::Board& board) { stored = board.FileContents("B.jps"); });
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing 5000 binary bytes twice.
  EXPECT_TRUE(written == stored);
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "download", "/log/none.jps", target}), 1);
  EXPECT_EQ(err_.str(), "/log/none.jps: no such file\n");
}

TEST_F(ReceiverGroupTest, ConnectPrintsTheRateFound) {
  StartBoard("");
  EXPECT_EQ(Tool({"receiver", "serial:COM52:115200", "connect"}), 0) << err_.str();
  // The serial line reports a rate, while the shared memory channel below has none to print.
  EXPECT_EQ(out_.str(), "connected at 115200\n");
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "connect"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "connected\n");
}

TEST_F(ReceiverGroupTest, PollScriptFilesAndFetch) {
  StartBoard("file C.jps 3000 2024-02-03T04:05:06\n");
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "poll", "/par/rcv/model", "500", "2"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "ZK_YQ\nZK_YQ\n");
  Write("s.txt", "print,/par/rcv/model\n@sleep 1\n");
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "script", Host("s.txt")}), 0) << err_.str();
  // Each line holds the script line's index from 0, the code and the reply; the @sleep step counts
  // as a line too and answers OK.
  EXPECT_EQ(out_.str(), "0 1 ZK_YQ\n1 1 OK\n");
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "script", Host("missing.txt")}), 1);
  EXPECT_NE(err_.str().find("cannot be read"), std::string::npos);
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "files"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "C.jps\t3000\t2024-02-03 04:05:06\n");
  const std::string target = Host("C.jps");
  // Here the file goes by its bare name, where download takes the /log/ path.
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "fetch", "C.jps", target}), 0) << err_.str();
  std::ifstream file(target, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string stored;
  sim_->WithBoard([&](GnssSim::Board& board) { stored = board.FileContents("C.jps"); });
  EXPECT_TRUE(written == stored);
}

TEST_F(ReceiverGroupTest, InfoGetAndSet) {
  StartBoard("");
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "info"}), 0) << err_.str();
  EXPECT_NE(out_.str().find("board type\t1\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("antenna\tKLVORVANTE_YQ   NONE\n"), std::string::npos);
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "set", "/par/pos/msint", "200"}), 0) << err_.str();
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "get", "/par/pos/msint"}), 0);
  // The value comes back over a new connection, so it was stored by the board and not just echoed
  // to the set command.
  EXPECT_EQ(out_.str(), "1 200\n");
  // The semicolon would begin a second command, here a reset, so the value is refused as a bad
  // argument.
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "set", "/par/pos/msint", "1;set,reset,yes"}), 2);
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "messages"}), 0);
  EXPECT_EQ(out_.str().substr(0, 22), "em,,{/msg/bwx/RT:1,/ms");
  EXPECT_NE(out_.str().find("/msg/bwx/ET:1}\n"), std::string::npos);
}

TEST_F(ReceiverGroupTest, BadArgumentsAreRefused) {
  EXPECT_EQ(Tool({"receiver", "exec", "x"}), 2);
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "sharedmem:GTA2", "exec", "x"}), 2);
  EXPECT_EQ(Tool({"receiver", "sharedmem:GTA1", "fly"}), 2);
  // This command line is well formed and fails only because no such channel exists, hence 1 and
  // not 2.
  EXPECT_EQ(Tool({"receiver", "sharedmem:NOBODY", "exec", "x"}), 1);
}

}  // namespace
