/*
 * Derives the program's time from a replaceable millisecond source plus an offset, then converts
 * it to calendar records. Every reading passes through WallClockNowMs, so both the UTC and local
 * functions follow a changed source or offset. SetSystemTime works backwards from a calendar
 * record to the offset that produces it.
 */
#include "Utils/Time/WallClock.h"

#include "Utils/Time/CalendarTime.h"

#include <atomic>
#include <ctime>
#include <mutex>

namespace Util {
namespace {

std::int64_t HostNowMs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

struct ClockState {
  std::mutex lock;
  std::function<std::int64_t()> source;
  // Atomic because readers add the offset after the source lock has been released.
  std::atomic<std::int64_t> offsetMs{0};
};

ClockState& State() {
  static ClockState state;
  return state;
}

std::int64_t SourceNowMs() {
  ClockState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  // The source runs with the mutex held, so it must not call back into the functions that read or
  // replace the source: the mutex is not recursive.
  return state.source ? state.source() : HostNowMs();
}

void MsToSystemTime(std::int64_t msSince1970, SYSTEMTIME& out) {
  const std::uint64_t ticks =
      static_cast<std::uint64_t>(msSince1970 * kFileTicksPerMs + kFileTimeOfUnixEpoch);
  FileTimeToSystemTime(TicksToFileTime(ticks), out);
}

}  // namespace

std::int64_t WallClockNowMs() { return SourceNowMs() + State().offsetMs.load(); }

void GetSystemTime(SYSTEMTIME& out) { MsToSystemTime(WallClockNowMs(), out); }

void GetLocalTime(SYSTEMTIME& out) {
  const std::int64_t utcMs = WallClockNowMs();
  // Rounds down for times before 1970 as well: -1 ms gives second -1, where plain division would
  // give 0.
  const std::int64_t seconds = utcMs >= 0 ? utcMs / 1000 : (utcMs - 999) / 1000;
  MsToSystemTime(utcMs + LocalOffsetSeconds(seconds) * 1000, out);
}

bool SetSystemTime(const SYSTEMTIME& utc) {
  FILETIME fileTime{};
  if (!SystemTimeToFileTime(utc, fileTime)) return false;
  const std::int64_t wantedMs =
      (static_cast<std::int64_t>(FileTimeToTicks(fileTime)) - kFileTimeOfUnixEpoch) / kFileTicksPerMs;
  // Measured against the source without the old offset, so repeated settings do not add up. With
  // the source at 1000000 and 1060000 wanted, the offset becomes 60000.
  State().offsetMs.store(wantedMs - SourceNowMs());
  return true;
}

std::int64_t GetWallClockOffsetMs() { return State().offsetMs.load(); }

void SetWallClockSource(std::function<std::int64_t()> source) {
  ClockState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  state.source = std::move(source);
  // The old offset was a difference from the previous source and means nothing against the new
  // one.
  state.offsetMs.store(0);
}

}  // namespace Util
