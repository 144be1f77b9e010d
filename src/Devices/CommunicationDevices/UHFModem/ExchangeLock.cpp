/*
 * Builds a re-entrant lock in which mutex_ is held only briefly, to guard owner_ and depth_, while
 * waiting threads sleep on released_ until depth_ is back to 0.
 */
#include "Devices/CommunicationDevices/UHFModem/ExchangeLock.h"

namespace UhfDevice {

void ExchangeLock::lock() {
  std::unique_lock<std::mutex> guard(mutex_);
  const std::thread::id self = std::this_thread::get_id();
  if (depth_ > 0 && owner_ == self) {
    ++depth_;
    return;
  }
  released_.wait(guard, [this] { return depth_ == 0; });
  owner_ = self;
  depth_ = 1;
}

bool ExchangeLock::try_lock() {
  std::lock_guard<std::mutex> guard(mutex_);
  const std::thread::id self = std::this_thread::get_id();
  if (depth_ > 0 && owner_ != self) return false;
  owner_ = self;
  // Serves both cases: a free lock goes from 0 to 1, one already held by this thread from 1 to 2.
  ++depth_;
  return true;
}

void ExchangeLock::unlock() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (depth_ == 0 || owner_ != std::this_thread::get_id()) return;
  if (--depth_ == 0) {
    owner_ = std::thread::id();
    released_.notify_all();
  }
}

bool ExchangeLock::HeldByThisThread() {
  std::lock_guard<std::mutex> guard(mutex_);
  return depth_ > 0 && owner_ == std::this_thread::get_id();
}

}  // namespace UhfDevice
