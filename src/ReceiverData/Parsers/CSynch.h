#pragma once
// The lock that is the second base of every stream parser. Its holder may take it again (a
// detector reconfigured by the thread that holds it).

#include <mutex>

class CSynch {
 public:
  CSynch() = default;
  virtual ~CSynch() = default;

  CSynch(const CSynch&) = delete;
  CSynch& operator=(const CSynch&) = delete;

  void EnterLock() { mutex_.lock(); }
  void LeaveLock() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};
