// One read of a TCP console on the manual clock: pieces that come within the pause are one text;
// a pause, the read time, a full buffer, a failed port or a stop end it.

#include "ReceiverConnection/ConsoleRead.h"

#include <gtest/gtest.h>

#include <vector>

namespace WQRM {
namespace {

struct Slice {
  std::string bytes;  // what arrived in this slice
  int tookMs;         // how long the slice's read took
};

struct Case {
  const char* name;
  std::vector<Slice> slices;  // after the last one: reads fail
  std::size_t size;
  std::string expected;
  std::int64_t endsAtMs;  // since the read began
};

TEST(ConsoleReadTest, PiecesWithinThePauseMakeOneText) {
  const Case cases[] = {
      // A banner, a quiet slice, then the prompt: the prompt belongs to the same read.
      {"banner then prompt", {{"Welcome\r\n", 20}, {"", 250}, {"login: ", 30}, {"", 250}, {"", 250}}, 10240,
       "Welcome\r\nlogin: ", 800},
      {"quiet for the pause", {{"Welcome\r\n", 20}, {"", 250}, {"", 250}, {"login: ", 30}}, 10240, "Welcome\r\n", 520},
      {"silent console", std::vector<Slice>(20, Slice{"", 250}), 10240, "", 5000},
      {"full buffer", {{"0123456789", 10}, {"abc", 10}}, 12, "0123456789ab", 20},
      {"failed port", {{"log", 10}}, 10240, "log", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Util::ManualWaitClock clock;
    const std::int64_t start = clock.NowMs();
    std::size_t next = 0;
    const auto read = [&](char* buffer, int count, int sliceMs) {
      if (next == c.slices.size()) return -1;
      const Slice& slice = c.slices[next++];
      EXPECT_LE(slice.tookMs, sliceMs);
      clock.Advance(slice.tookMs);
      const int n = std::min(count, static_cast<int>(slice.bytes.size()));
      std::copy(slice.bytes.begin(), slice.bytes.begin() + n, buffer);
      return n;
    };
    EXPECT_EQ(ReadConsoleText(read, clock, 5000, 500, c.size, [] { return false; }), c.expected);
    EXPECT_EQ(clock.NowMs() - start, c.endsAtMs);
  }
}

TEST(ConsoleReadTest, AStopEndsTheReadBetweenSlices) {
  Util::ManualWaitClock clock;
  int reads = 0;
  bool stopping = false;
  const auto read = [&](char*, int, int) {
    ++reads;
    clock.Advance(250);
    stopping = true;
    return 0;
  };
  EXPECT_EQ(ReadConsoleText(read, clock, 5000, 500, 10240, [&] { return stopping; }), "");
  EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace WQRM
