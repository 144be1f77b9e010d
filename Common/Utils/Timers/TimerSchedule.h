#pragma once
// The schedule of a timer service: one entry per distinct period, each with its due time on a
// fixed grid of its period, so late calls do not accumulate drift and a late entry is called
// once, never once per missed period. A due time up to the tolerance ahead counts as reached.

#include "Utils/Timers/TimerCallback.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Util {

struct TimerEntry {
  std::int64_t tolerance = 0;
  std::int64_t due = 0;  // 0 for a new entry: due at the first collection
  std::vector<TimerCallback> callbacks;

  bool IsDue(std::int64_t now) const { return now > due || due - now <= tolerance; }
};

class TimerSchedule {
 public:
  explicit TimerSchedule(std::int64_t toleranceMs = 0) : tolerance_(toleranceMs) {}

  // False for a period of 0 or less.
  bool Add(std::int64_t periodMs, const TimerCallback& callback);
  // Removes every callback of the owner; entries left empty disappear.
  void Remove(const void* owner);
  void SetTolerance(std::int64_t toleranceMs);

  // Moves every due entry on along its grid and appends its callbacks to `due` (by ascending
  // period, then registration order; `due` is emptied first). Returns the smallest due time of all
  // entries afterwards, 0 when there are none.
  std::int64_t Collect(std::int64_t now, std::vector<TimerCallback>& due);

  bool IsEmpty() const { return entries_.empty(); }
  std::size_t GetEntryCount() const { return entries_.size(); }
  // The due time of the period's entry, -1 when there is none.
  std::int64_t GetDueTime(std::int64_t periodMs) const;

 private:
  std::int64_t tolerance_;
  std::map<std::int64_t, TimerEntry> entries_;
};

}  // namespace Util
