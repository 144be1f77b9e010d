#pragma once
// Thread priorities as the program names them (0 time-critical ... 3 normal ... 7 idle), applied
// to Linux threads as nice values and, for 7, the idle scheduling class.

#include <string>

namespace Util {

namespace ThreadPriority {
constexpr int TimeCritical = 0;
constexpr int Highest = 1;
constexpr int AboveNormal = 2;
constexpr int Normal = 3;
constexpr int BelowNormal = 4;
constexpr int Lowest = 5;
constexpr int AboveIdle = 6;
constexpr int Idle = 7;
}  // namespace ThreadPriority

// Applies the priority to the kernel thread `threadId`; false when the system refused it (raising
// a priority needs privileges).
bool ApplyThreadPriority(int threadId, int priority);

// Names the calling thread for debuggers and tools; the system keeps at most 15 bytes, cut at a
// character boundary.
void SetCurrentThreadName(const std::string& name);

// The name as the system keeps it: at most 15 bytes, never ending inside a UTF-8 sequence.
std::string ShortThreadName(const std::string& name);

}  // namespace Util
