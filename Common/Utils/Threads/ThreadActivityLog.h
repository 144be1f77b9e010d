#pragma once
// Per thread, the latest texts that the thread logged, each with its arrival time; the thread
// statistics merge them into one time-ordered report.

#include <boost/circular_buffer.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class ThreadActivityLog {
 public:
  static constexpr std::size_t kCapacity = 1000;

  struct Entry {
    std::int64_t time = 0;
    std::string text;
  };

  using Clock = std::int64_t (*)();
  explicit ThreadActivityLog(Clock clock = nullptr);
  ThreadActivityLog(const ThreadActivityLog&) = delete;
  ThreadActivityLog& operator=(const ThreadActivityLog&) = delete;

  // Appends {now, text} to the thread's ring; a full ring drops its oldest entry.
  void Add(std::int32_t threadId, const char* text);

  // Inserts (time, prefix + text) per entry of the thread's ring, oldest first, with every line
  // feed of the result turned into a blank. Nothing for a thread without a ring.
  void CollectInto(std::int32_t threadId, const char* prefix,
                   std::multimap<std::int64_t, std::string>& out) const;

  void Remove(std::int32_t threadId);

 private:
  Clock clock_;
  mutable std::mutex lock_;
  std::map<std::int32_t, boost::circular_buffer<Entry>> logs_;
};
