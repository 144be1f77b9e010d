#pragma once
// A lock with an indicator of whether it is held, the second base of every stream parser.

#include <atomic>
#include <mutex>

class CSynch {
 public:
  CSynch() = default;
  virtual ~CSynch() = default;

  CSynch(const CSynch&) = delete;
  CSynch& operator=(const CSynch&) = delete;

  void EnterLock() {
    locked_ = 1;
    mutex_.lock();
  }
  void LeaveLock() {
    mutex_.unlock();
    locked_ = 0;
  }
  bool IsLocked() const { return locked_.load() != 0; }

 private:
  std::mutex mutex_;
  std::atomic<int> locked_{0};
};
