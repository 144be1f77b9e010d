#pragma once
// The lock mix-in: a class derives from TSynch<itself> and gets one recursive lock of its own
// (the thread that holds it may take it again; no time-out). Guarded members take it with a
// ScopedLock, which leaves it on every way out, an exception included. A copy of the object gets
// a lock of its own.

#include <mutex>

namespace Util {

template <class T = void>
class TSynch {
 public:
  TSynch() = default;
  TSynch(const TSynch&) {}
  TSynch& operator=(const TSynch&) { return *this; }
  ~TSynch() = default;

  void Lock() const { lock_.lock(); }
  bool TryLock() const { return lock_.try_lock(); }
  void Unlock() const { lock_.unlock(); }

  // The standard lockable names, so that std::lock_guard and std::unique_lock work too.
  void lock() const { Lock(); }
  bool try_lock() const { return TryLock(); }
  void unlock() const { Unlock(); }

  class ScopedLock {
   public:
    explicit ScopedLock(const TSynch& owner) : owner_(owner) { owner_.Lock(); }
    ~ScopedLock() { owner_.Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

   private:
    const TSynch& owner_;
  };

 private:
  mutable std::recursive_mutex lock_;
};

}  // namespace Util
