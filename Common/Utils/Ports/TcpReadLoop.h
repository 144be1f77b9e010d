#pragma once
// The read rule of a TCP line: wait up to the total for the first data, then take what came and
// wait one gap for more, as often as data keep coming; the read ends when the count is complete,
// when a gap passes without data, or at the first look at the clock after the total has passed.
// A gap is always waited in full, so a read lasts at most the total plus one gap. The steps are
// given as functions so that the rule runs over a socket and over a script alike.

#include <cstdint>
#include <functional>

namespace Communication {

struct TcpReadSteps {
  // 1 readable, 0 nothing within the time (or cancelled), -1 failure.
  std::function<int(int timeoutMs)> wait;
  // Bytes received (up to `count`), 0 when the peer closed, -1 failure, -2 nothing yet (retry).
  std::function<int(char* buffer, int count)> receive;
  std::function<std::uint64_t()> now;
};

// Bytes received. `broken` becomes true when the line is of no further use (the peer closed, a
// receive or a wait failed); the bytes received before are still returned.
int ReadUntilGapOrTotal(const TcpReadSteps& steps, char* buffer, int count, int totalMs, int gapMs, bool& broken);

}  // namespace Communication
