#pragma once
// One read of a receiver's TCP console, as the port's own read does it with its default pause:
// whatever the console prints until it has been quiet for a pause after its first byte, the read
// time is used up or the buffer is full. It reads in short slices so that a stop is seen between
// them; the console's text may arrive in pieces (a banner, then the prompt) over a slow link.

#include <cstddef>
#include <functional>
#include <string>

#include "Utils/Time/WaitClock.h"

namespace WQRM {

// `readSlice(buffer, count, sliceMs)`: the bytes that arrived within at most sliceMs (0: none),
// negative when the port failed.
using ConsoleSliceRead = std::function<int(char* buffer, int count, int sliceMs)>;

std::string ReadConsoleText(const ConsoleSliceRead& readSlice, const Util::IWaitClock& clock, int totalMs,
                            int pauseMs, std::size_t size, const std::function<bool()>& stopping);

}  // namespace WQRM
