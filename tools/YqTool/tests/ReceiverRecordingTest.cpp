// yq-tool receiver record, rm-file and format-memory against the simulated board in real time.

#include "ToolGroup.h"

#include "Simulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace {

class ReceiverRecordingTest : public TestSupport::TempRootsTest {
 protected:
  void StartBoard(const std::string& text, int channels) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("rate 5\nposition 48.1 11.5 520\n" + text, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, std::make_shared<GnssSim::SteadySimClock>());
    for (int i = 1; i <= channels; ++i) ASSERT_TRUE(sim_->AddLocalChannel(L"GTA" + std::to_wstring(i)));
    ASSERT_TRUE(sim_->Start());
  }
  void TearDown() override {
    sim_.reset();
    ::unsetenv("YQ_SDCARD_ROOT");
    TestSupport::TempRootsTest::TearDown();
  }
  bool Received(const std::string& part) {
    for (const auto& entry : sim_->GetTranscript().Received())
      if (entry.bytes.find(part) != std::string::npos) return true;
    return false;
  }
  // A line the tool sends without waiting for the reply (the closing "dm") is written before the
  // tool returns, but the board may take it only afterwards.
  bool Arrives(const std::string& part) {
    return sim_->GetTranscript().WaitFor(
        [&](const GnssSim::TranscriptEntry& entry) {
          return entry.kind == GnssSim::TranscriptEntry::Kind::Received && entry.bytes.find(part) != std::string::npos;
        },
        20000);
  }
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::ostringstream out_, err_;
};

TEST_F(ReceiverRecordingTest, DiskRecordingHoldsTheRawPortsBytes) {
  StartBoard("", 3);
  const std::string file = root_ + "/card/raw.bwx";
  ASSERT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "sharedmem:GTA2", "sharedmem:GTA3", "record", "disk", file,
                             "--seconds", "2"},
                            out_, err_),
            0)
      << err_.str();
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  ASSERT_GT(bytes.str().size(), 200u);  // an epoch a second (the default set at 1 s)
  EXPECT_NE(bytes.str().find("~~"), std::string::npos);
  EXPECT_NE(sim_->GetTranscript().SentBytes("dev/ser/b").find(bytes.str()), std::string::npos);
  EXPECT_EQ(out_.str().rfind("size\t", 0), 0u) << out_.str();
}

// The board is late with its reply to the last size poll (held on its own thread as it takes the
// poll, from 2 s on), so the tool has sent "dm" and closed before the board writes again: the
// board must still stop the recording.
TEST_F(ReceiverRecordingTest, MemoryRecordingNamesTheBoardsFileAndPollsItsSize) {
  StartBoard("", 1);
  auto held = std::make_shared<std::atomic<bool>>(false);
  sim_->GetTranscript().SetMirror([held](const GnssSim::TranscriptEntry& entry) {
    if (entry.kind == GnssSim::TranscriptEntry::Kind::Received && entry.timeMs >= 2000 &&
        entry.bytes.find("&size") != std::string::npos && !held->exchange(true))
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  });
  ASSERT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "record", "mem", "site7", "--seconds", "3"}, out_, err_), 0)
      << err_.str();
  EXPECT_TRUE(Received("set,/cur/file/a,site7"));
  EXPECT_TRUE(Received("em,/cur/file/a,{/msg/def:1}"));
  EXPECT_TRUE(Arrives("dm,/cur/file/a"));
  EXPECT_TRUE(held->load()) << "the board was not held";
  std::istringstream lines(out_.str());
  std::string word, size, epochs;
  ASSERT_TRUE(lines >> word >> size) << out_.str();
  EXPECT_EQ(word, "size");
  EXPECT_NE(size, "-");
  EXPECT_GT(std::atoll(size.c_str()), 0);
  ASSERT_TRUE(lines >> word >> epochs);
  EXPECT_GT(std::atoll(epochs.c_str()), 0);
}

TEST_F(ReceiverRecordingTest, FilesAreRemovedOneByOneOrAllByFormatting) {
  StartBoard("file rover7 100\nfile base2 200\n", 1);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "rm-file", "rover7"}, out_, err_), 0) << err_.str();
  EXPECT_TRUE(Received("remove,/log/rover7:a"));
  // A name that would stand for every file, or start another command, is refused unsent.
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "rm-file", ""}, out_, err_), 1);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "rm-file", "x;set,reset,yes"}, out_, err_), 1);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "format-memory"}, out_, err_), 0) << err_.str();
  EXPECT_TRUE(Received("init,/dev/blk/a"));
  // Looked for once the board has answered a later command, so a line sent before it is in.
  EXPECT_FALSE(Received("reset"));
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "record", "disk", "x", "--seconds", "0"}, out_, err_), 2);
  EXPECT_EQ(YqTool::RunTool({"receiver", "sharedmem:GTA1", "format-memory", "now"}, out_, err_), 2);
}

}  // namespace
