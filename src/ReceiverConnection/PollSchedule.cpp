/*
 * Keeps one next due time per polling period and moves it along in whole periods, so late calls do
 * not shift the grid. A new group starts due at 0, which makes it due at the first collection on a
 * clock at or above 0.
 */
#include "ReceiverConnection/PollSchedule.h"

#include <algorithm>
#include <cstdlib>

namespace WQRM {

bool PollSchedule::Group::IsDue(std::int64_t now) const {
  // With nextDue 1000 and a tolerance of 20, a call at 980 is already due and one at 979 is not.
  const std::int64_t d = now - nextDue;
  return d > 0 || std::llabs(d) <= tolerance;
}

void PollSchedule::SetTolerance(std::int64_t toleranceMs) {
  tolerance_ = toleranceMs;
  for (auto& entry : groups_) entry.second.tolerance = toleranceMs;
}

// The period is the divisor in CollectDue, so it must be above zero.
void PollSchedule::Add(std::int64_t periodMs, const std::string& name) {
  auto found = groups_.find(periodMs);
  if (found == groups_.end()) {
    Group group;
    group.tolerance = tolerance_;
    found = groups_.emplace(periodMs, group).first;
  }
  found->second.names.push_back(name);
}

void PollSchedule::Remove(const std::string& name) {
  for (auto it = groups_.begin(); it != groups_.end();) {
    auto& names = it->second.names;
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    it = names.empty() ? groups_.erase(it) : std::next(it);
  }
}

std::int64_t PollSchedule::CollectDue(std::int64_t nowMs, std::vector<std::string>& due) {
  due.clear();
  std::int64_t next = 0;
  for (auto& entry : groups_) {
    const std::int64_t period = entry.first;
    Group& group = entry.second;
    if (group.IsDue(nowMs)) {
      // With period 1000, nextDue 0 and now 2500, k is 2 and nextDue becomes 3000, so missed
      // points are skipped rather than made up.
      const std::int64_t k = std::llabs(nowMs - group.nextDue) / period;
      group.nextDue += period * (k + 1);
      // The new point may already lie within the tolerance: at now 2990 with a tolerance of 20,
      // 3000 would be due again at once, so it moves to 4000.
      if (group.IsDue(nowMs)) group.nextDue += period;
      due.insert(due.end(), group.names.begin(), group.names.end());
    }
    if (next == 0 || group.nextDue < next) next = group.nextDue;
  }
  return next;
}

}  // namespace WQRM
