#include "Utils/Threads/ThreadActivityTimes.h"

#include "Utils/Time/Clock.h"

ThreadActivityTimes::ThreadActivityTimes(Clock clock) : clock_(clock ? clock : &Util::GetPerformanceTimeMs) {}

void ThreadActivityTimes::Touch(std::int32_t threadId) {
  std::lock_guard<std::mutex> guard(lock_);
  const std::int64_t now = clock_();
  auto found = entries_.find(threadId);
  if (found == entries_.end()) {
    entries_.emplace(threadId, Times{now, now});
    return;
  }
  found->second.last = now;
  if (found->second.first == 0) found->second.first = now;
}

void ThreadActivityTimes::Remove(std::int32_t threadId) {
  std::lock_guard<std::mutex> guard(lock_);
  entries_.erase(threadId);
}

std::int64_t ThreadActivityTimes::GetFirstTime(std::int32_t threadId) const {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = entries_.find(threadId);
  return found == entries_.end() ? 0 : found->second.first;
}

std::int64_t ThreadActivityTimes::GetLastTime(std::int32_t threadId) const {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = entries_.find(threadId);
  return found == entries_.end() ? 0 : found->second.last;
}

void ThreadActivityTimes::GetThreadIds(std::vector<std::int32_t>& ids) const {
  std::lock_guard<std::mutex> guard(lock_);
  for (const auto& entry : entries_) ids.push_back(entry.first);
}
