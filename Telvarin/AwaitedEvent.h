#pragma once
// An event of the main program's that a call may wait on: the service may call as soon as it has
// the device's announcement, which goes out while the controller is still being made, so before
// the main program can have subscribed. Such a call waits for the first subscription instead of
// being answered as one nobody handles. Only the start waits, and only once the controller has
// armed the wait: once a handler has been subscribed, raises never wait again, also after it is
// unsubscribed.

#include "Utils/Events/TEvent.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Telvarin {

// How long a call waits for the main program's first subscription; it subscribes right after the
// controller is made, so the bound only matters for a program that never does.
constexpr std::chrono::milliseconds kFirstSubscriptionWait{5000};

template <class Event>
class AwaitedEvent : public Event {
 public:
  void Subscribe(const typename Event::Handler& handler, EventHandling::EventKey key) override {
    Event::Subscribe(handler, key);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      subscribed_ = true;
    }
    changed_.notify_all();
  }

  // From now on a raise waits for the first subscription.
  void ArmWait() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = true;
  }

  // Returns at once unless armed; else once a handler has been subscribed, the waits have been
  // ended or kFirstSubscriptionWait has passed.
  void WaitForFirstSubscriber() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!armed_) return;
    ++waiting_;
    changed_.wait_for(lock, kFirstSubscriptionWait, [this] { return subscribed_ || ended_; });
    --waiting_;
  }

  // Ends every wait, now and later: the controller is going.
  void EndWaits() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ended_ = true;
    }
    changed_.notify_all();
  }

  int Waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool armed_ = false;
  bool subscribed_ = false;
  bool ended_ = false;
  int waiting_ = 0;
};

}  // namespace Telvarin
