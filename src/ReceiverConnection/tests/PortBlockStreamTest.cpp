// The download's view of its port: a read waits the block receiver's whole time-out, in slices
// that let a stop through.

#include "ReceiverConnection/PortBlockStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WQRM {
namespace {

// A port that stays quiet until the slice `dataAt` (0-based), which brings "ab", and notes the
// total time-out of every read; `stopAfter` slices the download is asked to stop.
struct QuietPort {
  int dataAt = -1;
  int stopAfter = -1;
  std::vector<int> slices;

  PortBlockStream Stream() {
    return PortBlockStream(
        [this](char* bytes, int, int totalMs) {
          slices.push_back(totalMs);
          if (static_cast<int>(slices.size()) - 1 != dataAt) return 0;
          bytes[0] = 'a';
          bytes[1] = 'b';
          return 2;
        },
        [](const char*, int length, int) { return length; },
        [this] { return stopAfter >= 0 && static_cast<int>(slices.size()) >= stopAfter; });
  }
};

TEST(PortBlockStream, AReadWaitsTheWholeTimeOutInSlices) {
  struct {
    int timeoutMs;
    int dataAt;
    int stopAfter;
    std::vector<int> slices;
    int result;
  } cases[] = {
      {1000, -1, -1, {200, 200, 200, 200, 200}, 0},  // the read time-out of a 10 s download
      {450, -1, -1, {200, 200, 50}, 0},
      {1000, 2, -1, {200, 200, 200}, 2},  // bytes end the wait at once
      {0, -1, -1, {0}, 0},                // the draining reads
      {-1, -1, -1, {-1}, 0},              // the port kind's default
      {1000, -1, 2, {200, 200}, -1},      // a stop ends the wait after the slice under way
      {1000, -1, 0, {}, -1},              // stopped before: nothing is read
  };
  for (const auto& c : cases) {
    QuietPort port;
    port.dataAt = c.dataAt;
    port.stopAfter = c.stopAfter;
    PortBlockStream stream = port.Stream();
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, sizeof buffer, c.timeoutMs), c.result) << c.timeoutMs;
    EXPECT_EQ(port.slices, c.slices) << c.timeoutMs << "/" << c.dataAt << "/" << c.stopAfter;
    if (c.result == 2) {
      EXPECT_EQ(std::string(buffer, 2), "ab");
    }
  }
}

}  // namespace
}  // namespace WQRM
