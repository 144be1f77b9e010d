/*
 * Gathers console text by calling a slice reader in a loop that checks the stop request and the
 * limits before each slice.
 */
#include "ReceiverConnection/ConsoleRead.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace WQRM {
namespace {
constexpr std::int64_t kSliceMs = 250;
}  // namespace

std::string ReadConsoleText(const ConsoleSliceRead& readSlice, const Util::IWaitClock& clock, int totalMs,
                            int pauseMs, std::size_t size, const std::function<bool()>& stopping) {
  std::string text;
  std::vector<char> buffer(size);
  const std::int64_t began = clock.NowMs();
  std::int64_t lastData = began;
  while (text.size() < size && !stopping()) {
    const std::int64_t now = clock.NowMs();
    if (now - began >= totalMs) break;
    // The pause counts only once text has come, and is noticed only between slices.
    if (!text.empty() && now - lastData >= pauseMs) break;
    // With totalMs 1000 and 900 used, the slice shrinks from 250 to 100.
    const int slice = static_cast<int>(std::min<std::int64_t>(kSliceMs, totalMs - (now - began)));
    const int got = readSlice(buffer.data(), static_cast<int>(size - text.size()), slice);
    // A port failure ends the read but keeps the text gathered so far.
    if (got < 0) break;
    if (got == 0) continue;
    text.append(buffer.data(), static_cast<std::size_t>(got));
    lastData = clock.NowMs();
  }
  return text;
}

}  // namespace WQRM
