#pragma once
// A timer listener for the timer tests: counts its calls and runs an optional action in each.

#include "Utils/Timers/ITimerListener.h"

#include <atomic>
#include <functional>

namespace TestSupport {

struct CountingListener : Util::ITimerListener {
  std::function<void()> action;
  std::atomic<int> calls{0};
  void OnTimer() override {
    ++calls;
    if (action) action();
  }
};

}  // namespace TestSupport
