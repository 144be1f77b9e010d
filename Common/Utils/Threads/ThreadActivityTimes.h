#pragma once
// Per thread, the performance-counter time of its first and of its latest registration, as the
// thread statistics report them ("Starting ..." and "Thread Last Activity").

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

class ThreadActivityTimes {
 public:
  // The clock is the performance counter in milliseconds; tests pass their own.
  using Clock = std::int64_t (*)();
  explicit ThreadActivityTimes(Clock clock = nullptr);
  ThreadActivityTimes(const ThreadActivityTimes&) = delete;
  ThreadActivityTimes& operator=(const ThreadActivityTimes&) = delete;

  // Stamps the thread's entry with the current time: a new entry gets it as first and last time;
  // an existing one moves only its last time (and sets a first time still 0).
  void Touch(std::int32_t threadId);
  void Remove(std::int32_t threadId);

  // 0 for a thread without an entry.
  std::int64_t GetFirstTime(std::int32_t threadId) const;
  std::int64_t GetLastTime(std::int32_t threadId) const;

  // Appends every thread id, in ascending signed order; the vector is not emptied first.
  void GetThreadIds(std::vector<std::int32_t>& ids) const;

 private:
  struct Times {
    std::int64_t first = 0;
    std::int64_t last = 0;
  };

  Clock clock_;
  mutable std::mutex lock_;
  std::map<std::int32_t, Times> entries_;
};
