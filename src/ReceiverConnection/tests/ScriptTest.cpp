// Command scripts: the line list of a script file, and a script run against the simulated board
// with a good line, an error reply, a silent board, internal commands and a raw line, its pauses
// passing on the manual clock.

#include "ReceiverConnection/RcvCmdScriptParser.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace WQRM {
namespace {

TEST(ScriptLinesTest, LinesAsAScriptFileGivesThem) {
  EXPECT_EQ(ScriptLines("a\n\nb\r\n  \nc"), (std::vector<std::string>{"a", "b\r", "  ", "c"}));
  EXPECT_EQ(ScriptLines("a\n" + std::string(600, 'x') + "\nb\n"), std::vector<std::string>{"a"});
  EXPECT_EQ(ScriptLines(std::string(510, 'x')).size(), 1u);
  EXPECT_TRUE(ScriptLines(std::string(511, 'x')).empty());
}

struct Result {
  int index, kind, code;
  std::string text;
};

class ScriptRecorder : public IScriptListener {
 public:
  void OnScriptStart(int count) override { lines = count; }
  void OnLineStart(int index, int kind, const std::string& text) override {
    started.push_back(text);
    current = index;

    if (onLineStart) onLineStart(index);
    (void)kind;
  }
  void OnLineResult(int index, int kind, int code, const std::string& text) override {
    std::lock_guard<std::mutex> guard(lock);
    results.push_back({index, kind, code, text});

  }
  void OnScriptEnd() override {
    std::lock_guard<std::mutex> guard(lock);
    ended = true;
    done.notify_all();
  }
  std::function<void(int)> onLineStart;
  std::atomic<int> current{-1};
  int lines = -1;
  std::vector<std::string> started;
  std::mutex lock;
  std::condition_variable done;
  std::vector<Result> results;
  bool ended = false;
};

class Written : public IWriteListener {
 public:
  void OnWrite(const char* data, int length) override { bytes.append(data, static_cast<std::size_t>(length)); }
  std::string bytes;
};

class ScriptTest : public Testing::SimulatedBoardTest {
 protected:
  std::wstring WriteScript(const std::string& text) {
    Write("script.txt", text);
    return Path("script.txt");
  }
  // Runs the script on the runner's thread, moving the connection's clock on while one of the
  // `waiting` lines waits (the board answers the others in real time).
  void RunToEnd(RcvCmdScriptParser& runner, const std::wstring& path, ScriptRecorder& recorder,
                const std::set<int>& waiting) {
    ASSERT_EQ(runner.RunScriptFile(path, 3000, &recorder), 1);
    for (;;) {
      {
        std::unique_lock<std::mutex> wait(recorder.lock);
        if (recorder.done.wait_for(wait, std::chrono::milliseconds(1), [&] { return recorder.ended; })) return;
      }
      if (waiting.count(recorder.current.load()) != 0 && clock_->WaiterCount() > 0) clock_->Advance(500);
    }
  }
};

TEST_F(ScriptTest, EveryLineReportsItsResult) {
  StartSerial("fault 0 error 3 set,/par/pos/msint\nfault 2 slow 60000 1\n");
  Written written;
  core_->AddWriteListener(&written);
  RcvCmdScriptParser runner(core_.get());
  ScriptRecorder recorder;
  recorder.onLineStart = [&](int index) {
    if (index != 3) return;
    simClock_->Advance(2000);  // the slow reply starts with the silent line
    sim_->Wake();
    sim_->Sync();
  };
  const std::wstring path = WriteScript(
      "  \tprint,/par/rcv/model \t\n"
      "%77%set,/par/pos/msint,200\n"
      "@sleep 1500\n"
      "print,/par/rcv/id\n"
      "@fly 3\n"
      "@sleep\n"
      "@sleep 0\n"
      "em,,/msg/nmea/GGA:1\r\n");
  RunToEnd(runner, path, recorder, {2, 3, 7});
  core_->RemoveWriteListener(&written);
  std::lock_guard<std::mutex> guard(recorder.lock);
  EXPECT_EQ(recorder.lines, 8);
  ASSERT_EQ(recorder.results.size(), 8u);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "ZK_YQ"}, {0, "simulated error"}, {1, "OK"}, {3, "ERROR: Reply Timeout"},
      {0, "Wrong script command"}, {4, "Wrong script command"}, {4, "Wrong script command"}, {1, "OK"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(recorder.results[i].code, expected[i].first) << i;
    EXPECT_EQ(recorder.results[i].text, expected[i].second) << i;
  }
  // The tag of the script is taken off; the raw line keeps its carriage return.
  EXPECT_EQ(recorder.started[1], "set,/par/pos/msint,200");
  EXPECT_EQ(written.bytes.find("%77%"), std::string::npos);
  EXPECT_NE(written.bytes.find("em,,/msg/nmea/GGA:1\r\n"), std::string::npos);
}

TEST_F(ScriptTest, AMissingFileRunsNothing) {
  StartSerial();
  RcvCmdScriptParser runner(core_.get());
  EXPECT_EQ(runner.RunScriptFile(Path("missing.txt"), 3000, nullptr), 0);
}

TEST_F(ScriptTest, StopEndsTheRunBetweenLines) {
  StartSerial();
  RcvCmdScriptParser runner(core_.get());
  ScriptRecorder recorder;
  ASSERT_EQ(runner.RunScriptFile(WriteScript("@sleep 100000\nprint,/par/rcv/model\n"), 3000, &recorder), 1);
  while (clock_->WaiterCount() == 0) std::this_thread::yield();  // the sleep has begun
  // The sleep is not cut short: the run is still in it when the stop gives up waiting.
  EXPECT_FALSE(runner.Stop());
  clock_->Advance(100000);
  while (!runner.Stop()) {
  }
  std::lock_guard<std::mutex> guard(recorder.lock);
  EXPECT_TRUE(recorder.results.empty());
  EXPECT_FALSE(recorder.ended);
  EXPECT_TRUE(ReceivedWith("print,/par/rcv/model").empty());
}

// A stop is the thread's: a script run in the caller's thread runs every line.
TEST_F(ScriptTest, StopLeavesARunInTheCallersThreadAlone) {
  StartSerial();
  RcvCmdScriptParser runner(core_.get());
  const std::wstring path = WriteScript("@sleep 1000\nprint,/par/rcv/model\n");
  int result = -1;
  std::thread caller([&] { result = runner.RunScriptFile(path, 3000, nullptr); });
  while (clock_->WaiterCount() == 0) std::this_thread::yield();  // the sleep has begun
  EXPECT_TRUE(runner.Stop());
  clock_->Advance(1000);
  caller.join();
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(ReceivedWith("print,/par/rcv/model").empty());
}

TEST_F(ScriptTest, DestructionCutsAPauseShort) {
  StartSerial();
  ScriptRecorder recorder;
  {
    RcvCmdScriptParser runner(core_.get());
    ASSERT_EQ(runner.RunScriptFile(WriteScript("@sleep 100000\nprint,/par/rcv/model\n"), 3000, &recorder), 1);
    while (clock_->WaiterCount() == 0) std::this_thread::yield();
  }
  std::lock_guard<std::mutex> guard(recorder.lock);
  EXPECT_FALSE(recorder.ended);
  EXPECT_TRUE(ReceivedWith("print,/par/rcv/model").empty());
}

// A second script while one runs is refused: taking its fields would hand the running script's
// later lines to the new listener and never run the new script.
TEST_F(ScriptTest, ASecondScriptDuringARunIsRefused) {
  StartSerial();
  RcvCmdScriptParser runner(core_.get());
  ScriptRecorder first;
  ScriptRecorder second;
  ASSERT_EQ(runner.RunScriptFile(WriteScript("@sleep 1000\nprint,/par/rcv/model\n"), 3000, &first), 1);
  while (clock_->WaiterCount() == 0) std::this_thread::yield();
  Write("other.txt", "print,/par/rcv/id\n");
  EXPECT_EQ(runner.RunScriptFile(Path("other.txt"), 3000, &second), 0);
  clock_->Advance(1000);
  {
    std::unique_lock<std::mutex> wait(first.lock);
    first.done.wait(wait, [&] { return first.ended; });
    ASSERT_EQ(first.results.size(), 2u);
    EXPECT_EQ(first.results[1].text, "ZK_YQ");
  }
  EXPECT_EQ(second.lines, -1);
  EXPECT_TRUE(ReceivedWith("print,/par/rcv/id").empty());
}

}  // namespace
}  // namespace WQRM
