/*
 * Groups callbacks by period and works out which groups are due at a given time. Add and Remove
 * maintain the groups, while Collect advances the due ones and copies their callbacks out for the
 * caller to run. Nothing here locks or reads a clock, so the caller supplies both the time and the
 * serialization.
 */
#include "Utils/Timers/TimerSchedule.h"

#include <algorithm>
#include <cstdlib>

namespace Util {

bool TimerSchedule::Add(std::int64_t periodMs, const TimerCallback& callback) {
  // Collect divides by the period, so zero must never become a key.
  if (periodMs <= 0) return false;
  auto found = entries_.find(periodMs);
  if (found == entries_.end()) {
    TimerEntry entry;
    entry.tolerance = tolerance_;
    found = entries_.emplace(periodMs, std::move(entry)).first;
  }
  // A callback joining an existing period shares that entry's due time instead of starting at the
  // next collection.
  found->second.callbacks.push_back(callback);
  return true;
}

void TimerSchedule::Remove(const void* owner) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto& callbacks = it->second.callbacks;
    callbacks.erase(
        std::remove_if(callbacks.begin(), callbacks.end(),
                       [owner](const TimerCallback& callback) { return callback.owner == owner; }),
        callbacks.end());
    it = callbacks.empty() ? entries_.erase(it) : std::next(it);
  }
}

void TimerSchedule::SetTolerance(std::int64_t toleranceMs) {
  tolerance_ = toleranceMs;
  for (auto& entry : entries_) entry.second.tolerance = toleranceMs;
}

std::int64_t TimerSchedule::Collect(std::int64_t now, std::vector<TimerCallback>& due) {
  due.clear();
  std::int64_t next = 0;
  for (auto& pair : entries_) {
    const std::int64_t period = pair.first;
    TimerEntry& entry = pair.second;
    if (entry.IsDue(now)) {
      // A late entry moves to the first point of its grid after now; one reached within the
      // tolerance moves one period on.
      entry.due += (std::llabs(now - entry.due) / period + 1) * period;
      // The new grid point may itself lie within the tolerance and would be collected again almost
      // at once. With period 100, tolerance 10, due 100 and now 395, the step above gives 400,
      // only 5 ahead, so the entry moves to 500.
      if (entry.IsDue(now)) entry.due += period;
      due.insert(due.end(), entry.callbacks.begin(), entry.callbacks.end());
    }
    // Zero marks that no entry has been seen yet, so the first due time is taken unconditionally.
    if (next == 0 || entry.due < next) next = entry.due;
  }
  return next;
}

std::int64_t TimerSchedule::GetDueTime(std::int64_t periodMs) const {
  auto found = entries_.find(periodMs);
  return found == entries_.end() ? -1 : found->second.due;
}

}  // namespace Util
