#pragma once
// The registration record of a timer service: the work to call and the identity of whoever
// registered it (used only for removal). Two records are equal when their owners are.

#include "Utils/Timers/ITimerListener.h"

#include <boost/function.hpp>

namespace Util {

struct TimerCallback {
  TimerCallback(boost::function<void()> function, const void* owner)
      : callback(std::move(function)), owner(owner) {}
  // Calls the listener's (most derived) OnTimer; the listener must outlive its registration.
  explicit TimerCallback(ITimerListener* listener)
      : callback([listener] { listener->OnTimer(); }), owner(listener) {}

  bool operator==(const TimerCallback& other) const { return owner == other.owner; }
  bool operator!=(const TimerCallback& other) const { return owner != other.owner; }

  boost::function<void()> callback;
  const void* owner;
};

}  // namespace Util
