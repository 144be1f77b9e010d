#include "Core/Controllers/GsmModuleHold.h"

#include <deque>
#include <utility>

#include "Utils/Logging/Log.h"

namespace Core {
namespace {

// Guards the holders' count and the kept switches. A switch that runs at once keeps it for its
// whole run, so a hold cannot begin between the check and the switch.
struct Kept {
  std::mutex lock;
  int holders = 0;
  std::deque<std::function<void()>> switches;
};

Kept& State() {
  static Kept state;
  return state;
}

}  // namespace

std::mutex& GsmModuleLock() {
  static std::mutex lock;
  return lock;
}

GsmModuleHold::GsmModuleHold() {
  {
    std::lock_guard<std::mutex> guard(State().lock);
    ++State().holders;
  }
  GsmModuleLock().lock();
}

GsmModuleHold::~GsmModuleHold() {
  GsmModuleLock().unlock();
  Kept& state = State();
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard<std::mutex> guard(state.lock);
      // A run that waits for the modem takes over what is kept: it runs after that run.
      if (state.holders > 1 || state.switches.empty()) {
        --state.holders;
        return;
      }
      work = std::move(state.switches.front());
      state.switches.pop_front();
    }
    std::lock_guard<std::mutex> module(GsmModuleLock());
    try {
      work();
    } catch (...) {
      // A failed switch leaves the phone as it was; the ones kept after it still run.
      Util::Log("GsmModule: a kept switch failed", true, Util::LogDefault);
    }
  }
}

void SwitchGsmModule(std::function<void()> work) {
  Kept& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  if (state.holders > 0) {
    Util::Log("GsmModule: the GSM self-test has the phone, the switch runs after it", true, Util::LogDefault);
    state.switches.push_back(std::move(work));
    return;
  }
  std::lock_guard<std::mutex> module(GsmModuleLock());
  work();
}

}  // namespace Core
