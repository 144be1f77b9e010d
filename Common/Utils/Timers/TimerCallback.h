#pragma once
// The registration record of a timer service: the work to call and the identity of whoever
// registered it (used only for removal). Two records are equal when their owners are.

#include "Utils/Timers/ITimerListener.h"

#include <boost/function.hpp>

namespace Util {

struct TimerCallback {
  // A captureless lambda fills one byte of boost::function's small buffer; moving the function
  // copies the whole buffer, and gcc's -O3 reports the unwritten bytes as maybe uninitialized
  // (boost silences this in its own header, which gcc ignores once the move is inlined here).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  TimerCallback(boost::function<void()> function, const void* owner)
      : callback(std::move(function)), owner(owner) {}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  // Calls the listener's (most derived) OnTimer; the listener must outlive its registration.
  explicit TimerCallback(ITimerListener* listener)
      : callback([listener] { listener->OnTimer(); }), owner(listener) {}

  bool operator==(const TimerCallback& other) const { return owner == other.owner; }
  bool operator!=(const TimerCallback& other) const { return owner != other.owner; }

  boost::function<void()> callback;
  const void* owner;
};

}  // namespace Util
