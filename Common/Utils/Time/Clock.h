#pragma once
// The program's time bases: a monotonic millisecond clock for every time-out and period, and the
// high-resolution counter in milliseconds that log prefixes and activity tables measure with.
// Both read the host's monotonic counter (nanoseconds), so they never go backwards and do not
// follow changes of the wall clock.

#include <cstdint>

namespace Util {

// Monotonic milliseconds since an arbitrary start.
std::uint64_t GetTimeMs();

// The high-resolution counter in milliseconds (signed); 0 when the counter cannot be read.
std::int64_t GetPerformanceTimeMs();

// The counter and its frequency in counts per second; false when they cannot be read.
bool QueryPerformanceCount(std::int64_t& count);
bool GetPerformanceFrequency(std::int64_t& frequency);
// Exponent of the smallest power of two not below the frequency.
int GetPerformanceFrequencyLog2();

// True when value is 2^n; exponent receives the smallest n with 2^n >= value (0 for 0 and 1).
bool IsPowerOfTwo(std::uint64_t value, int& exponent);
bool IsPowerOfTwo(std::uint64_t value);

// The two ways of turning a count into milliseconds (truncated, without overflow for any count);
// the clock takes the shift when the frequency is a power of two.
std::uint64_t CountToMsByDivision(std::uint64_t count, std::uint64_t frequency);
std::uint64_t CountToMsByShift(std::uint64_t count, int shift);
enum class TimeMsForm { Division, Shift };
TimeMsForm SelectTimeMsForm(std::uint64_t frequency, int& shift);
// The counter read now in milliseconds by each form (the counter's own frequency, or its
// power-of-two exponent), and the one of the two the clock takes for this counter.
std::int64_t GetTimeMsByDivision();
std::int64_t GetTimeMsByShift();
using TimeMsFunction = std::int64_t (*)();
TimeMsFunction SelectTimeMsFunction();

// The host's millisecond tick count; wraps after 2^32 ms.
std::uint32_t TickCount();

}  // namespace Util

// Callers outside Util use the counter without qualification.
using Util::GetPerformanceTimeMs;
