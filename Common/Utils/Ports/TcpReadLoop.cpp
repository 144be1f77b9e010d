#include "Utils/Ports/TcpReadLoop.h"

namespace Communication {

int ReadUntilGapOrTotal(const TcpReadSteps& steps, char* buffer, int count, int totalMs, int gapMs, bool& broken) {
  broken = false;
  if (count <= 0) return count;
  const std::uint64_t start = steps.now();
  int wait = steps.wait(totalMs);
  if (wait < 0) broken = true;
  if (wait <= 0) return 0;
  int got = 0;
  for (;;) {
    const int n = steps.receive(buffer + got, count - got);
    if (n == 0 || n == -1) {
      broken = true;
      return got;
    }
    if (n > 0) got += n;
    if (got == count) return got;
    wait = steps.wait(gapMs);
    if (wait < 0) broken = true;
    if (wait <= 0) return got;
    if (steps.now() - start >= static_cast<std::uint64_t>(totalMs)) return got;
  }
}

}  // namespace Communication
