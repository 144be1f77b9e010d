// The TCP line's read rule over a script: a clock that the waits move on, chunks that arrive at
// given times, and the waits the read asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Utils/Ports/TcpReadLoop.h"

namespace {

struct Chunk {
  std::uint64_t at;
  std::string bytes;
};

class ScriptedLine {
 public:
  explicit ScriptedLine(std::vector<Chunk> chunks, bool closesAfter = false)
      : chunks_(std::move(chunks)), closesAfter_(closesAfter) {}

  Communication::TcpReadSteps Steps() {
    Communication::TcpReadSteps steps;
    steps.now = [this] { return now_; };
    steps.wait = [this](int timeoutMs) {
      waits.push_back(timeoutMs);
      if (Pending()) return 1;
      const std::uint64_t limit = now_ + static_cast<std::uint64_t>(timeoutMs);
      if (next_ < chunks_.size() && chunks_[next_].at <= limit) {
        now_ = std::max(now_, chunks_[next_].at);
        return 1;
      }
      if (next_ == chunks_.size() && closesAfter_) return 1;
      now_ = limit;
      return 0;
    };
    steps.receive = [this](char* into, int want) {
      if (!Pending()) return next_ == chunks_.size() && closesAfter_ ? 0 : -2;
      std::string& bytes = chunks_[next_].bytes;
      const int n = std::min<int>(want, static_cast<int>(bytes.size()));
      std::copy(bytes.begin(), bytes.begin() + n, into);
      bytes.erase(0, static_cast<std::size_t>(n));
      if (bytes.empty()) ++next_;
      return n;
    };
    return steps;
  }

  std::uint64_t Now() const { return now_; }
  std::vector<int> waits;

 private:
  bool Pending() const { return next_ < chunks_.size() && chunks_[next_].at <= now_; }

  std::vector<Chunk> chunks_;
  bool closesAfter_;
  std::size_t next_ = 0;
  std::uint64_t now_ = 0;
};

struct Case {
  const char* what;
  std::vector<Chunk> chunks;
  int count, total, gap;
  int result;
  std::vector<int> waits;
  std::uint64_t endsAt;
};

}  // namespace

TEST(TcpReadLoopTest, TheReadEndsOnTheCountAGapOrTheFirstLookAfterTheTotal) {
  const Case cases[] = {
      {"nothing within the total", {}, 10, 100, 500, 0, {100}, 100},
      {"the count complete ends at once", {{5, "abcd"}}, 4, 100, 500, 4, {100}, 5},
      {"a gap without data ends the read", {{5, "ab"}, {700, "cd"}}, 10, 10000, 500, 2, {10000, 500}, 505},
      {"data within the total are taken", {{50, "ab"}, {300, "cd"}, {1200, "ef"}}, 10, 1000, 500, 4, {1000, 500, 500}, 800},
      // The gap is waited in full though only 50 ms of the total are left; the read ends at the
      // first look at the clock after the total, the bytes that came meanwhile left waiting.
      {"a gap outlasts the total", {{50, "ab"}, {300, "cd"}}, 10, 100, 500, 2, {100, 500}, 300},
      {"a total of 0 polls once", {{0, "ab"}, {1, "cd"}}, 10, 0, 0, 2, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedLine line(c.chunks);
    char buffer[16] = {};
    bool broken = true;
    EXPECT_EQ(Communication::ReadUntilGapOrTotal(line.Steps(), buffer, c.count, c.total, c.gap, broken), c.result);
    EXPECT_FALSE(broken);
    EXPECT_EQ(line.waits, c.waits);
    EXPECT_EQ(line.Now(), c.endsAt);
  }
}

TEST(TcpReadLoopTest, APeerThatClosesGivesTheBytesSoFarAndBreaksTheLine) {
  ScriptedLine line({{5, "abc"}}, true);
  char buffer[16] = {};
  bool broken = false;
  EXPECT_EQ(Communication::ReadUntilGapOrTotal(line.Steps(), buffer, 10, 1000, 500, broken), 3);
  EXPECT_TRUE(broken);
  EXPECT_EQ(std::string(buffer, 3), "abc");
}
