#pragma once
// A lock with an indicator of whether it is held, the second base of every stream parser. Its
// holder may take it again (a detector reconfigured by the thread that holds it).

#include <atomic>
#include <mutex>

class CSynch {
 public:
  CSynch() = default;
  virtual ~CSynch() = default;

  CSynch(const CSynch&) = delete;
  CSynch& operator=(const CSynch&) = delete;

  // The indicator is only informative, so it needs no ordering of its own: the mutex orders.
  void EnterLock() {
    locked_.store(1, std::memory_order_relaxed);
    mutex_.lock();
  }
  void LeaveLock() {
    mutex_.unlock();
    locked_.store(0, std::memory_order_relaxed);
  }
  bool IsLocked() const { return locked_.load(std::memory_order_relaxed) != 0; }

 private:
  std::recursive_mutex mutex_;
  std::atomic<int> locked_{0};
};
