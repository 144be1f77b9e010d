#pragma once
// Process-wide diagnostic objects (the logger, the thread statistics, the crash record) are made on
// first use and destroyed at process exit. Code that still runs during the rest of the exit (static
// destructors, other exit handlers) may use them again: then a fresh object is made and kept to
// the very end, without being registered for destruction a second time.

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace Util {

template <class T>
class ExitSingleton {
 public:
  static T& Instance() {
    T* object = instance_.load(std::memory_order_acquire);
    if (object) return *object;
    std::lock_guard<std::mutex> guard(lock_);
    object = instance_.load(std::memory_order_relaxed);
    if (object) return *object;
    object = new T();
    if (!destroyed_ && !registered_) {
      registered_ = true;
      std::atexit(&ExitSingleton::Destroy);
    }
    instance_.store(object, std::memory_order_release);
    return *object;
  }

 private:
  static void Destroy() {
    T* object = nullptr;
    {
      std::lock_guard<std::mutex> guard(lock_);
      object = instance_.exchange(nullptr, std::memory_order_acq_rel);
      destroyed_ = true;
    }
    delete object;
  }

  inline static std::atomic<T*> instance_{nullptr};
  inline static std::mutex lock_;
  inline static bool destroyed_ = false;
  inline static bool registered_ = false;
};

}  // namespace Util
