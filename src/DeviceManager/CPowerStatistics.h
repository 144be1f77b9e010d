#pragma once
// The history of the power and temperature quantities: one record about once a minute, each
// holding per quantity the instant, minimum, maximum and average value (NaN when missing) and
// its time. Written on the device manager's thread, copied whole by readers under the lock;
// listeners hear of every added record (on the writer's thread).

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

struct PowerStatRecord {
  static constexpr int kQuantities = 14;
  // [quantity][kind]: kind 0 instant, 1 minimum, 2 maximum, 3 average.
  std::array<std::array<double, 4>, kQuantities> values;
  std::chrono::system_clock::time_point time;

  PowerStatRecord();
};

class CPowerStatistics {
 public:
  // About 30 hours of records at one a minute, and then some.
  static constexpr std::size_t kCapacity = 5000;

  void Add(const PowerStatRecord& record);
  // The newest record; an all-NaN record without any.
  PowerStatRecord GetCurrent();
  std::deque<PowerStatRecord> GetHistory();
  std::size_t GetCount();
  void Clear();

  // The handle removes the listener; listeners must not add records.
  int Connect(std::function<void()> listener);
  void Disconnect(int handle);

 private:
  std::mutex lock_;
  std::deque<PowerStatRecord> records_;
  std::mutex listenersLock_;
  std::map<int, std::function<void()>> listeners_;
  int nextHandle_ = 1;
};
