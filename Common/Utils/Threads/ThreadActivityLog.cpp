#include "Utils/Threads/ThreadActivityLog.h"

#include "Utils/Time/Clock.h"

#include <algorithm>

ThreadActivityLog::ThreadActivityLog(Clock clock) : clock_(clock ? clock : &Util::GetPerformanceTimeMs) {}

void ThreadActivityLog::Add(std::int32_t threadId, const char* text) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = logs_.find(threadId);
  if (found == logs_.end()) {
    // The ring's room is taken once, at the thread's first entry.
    found = logs_.emplace(threadId, boost::circular_buffer<Entry>(kCapacity)).first;
  }
  found->second.push_back(Entry{clock_(), text ? text : ""});
}

void ThreadActivityLog::CollectInto(std::int32_t threadId, const char* prefix,
                                    std::multimap<std::int64_t, std::string>& out) const {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = logs_.find(threadId);
  if (found == logs_.end()) return;
  const std::string head = prefix ? prefix : "";
  for (const Entry& entry : found->second) {
    std::string text = head + entry.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    out.emplace(entry.time, std::move(text));
  }
}

void ThreadActivityLog::Remove(std::int32_t threadId) {
  std::lock_guard<std::mutex> guard(lock_);
  logs_.erase(threadId);
}
