#include "GuiKit/Input/X11/X11ConnectionGuard.h"

#include <X11/Xlib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

#include "GuiKit/Core/CGUITrace.h"

struct X11ConnectionGuard::State {
  Display* display;
  std::string name;
  std::atomic<bool> lost{false};
};

namespace {

// Never destroyed: Xlib may report a loss while static destructors run.
struct Guarded {
  std::mutex mutex;
  std::unordered_map<Display*, X11ConnectionGuard::State*> states;
};

Guarded& Connections() {
  static auto* guarded = new Guarded;
  return *guarded;
}

std::atomic<XIOErrorHandler> previousHandler{nullptr};

bool IsGuarded(Display* display) {
  Guarded& guarded = Connections();
  std::lock_guard<std::mutex> lock(guarded.mutex);
  return guarded.states.count(display) != 0;
}

// Xlib's fatal-error handler is one for the whole process and runs first. Xlib's own prints
// and exits; a guarded connection leaves the decision to its exit handler below.
int OnIOError(Display* display) {
  if (IsGuarded(display)) return 0;
  const XIOErrorHandler previous = previousHandler.load();
  return previous ? previous(display) : 0;
}

// Returning from here is what keeps Xlib from calling exit().
void OnConnectionLost(Display*, void* data) {
  auto* state = static_cast<X11ConnectionGuard::State*>(data);
  if (state->lost.exchange(true)) return;
  CGUITrace::Instance().Log(eC_String("X11: the display connection was lost (display ") + state->name.c_str() +
                            ")\n");
}

}  // namespace

X11ConnectionGuard::X11ConnectionGuard(void* display) : state_(std::make_unique<State>()) {
  static std::once_flag installed;
  std::call_once(installed, [] { previousHandler.store(XSetIOErrorHandler(&OnIOError)); });
  auto* xDisplay = static_cast<Display*>(display);
  state_->display = xDisplay;
  if (const char* name = DisplayString(xDisplay)) state_->name = name;
  {
    Guarded& guarded = Connections();
    std::lock_guard<std::mutex> lock(guarded.mutex);
    guarded.states[xDisplay] = state_.get();
  }
  XSetIOErrorExitHandler(xDisplay, &OnConnectionLost, state_.get());
}

X11ConnectionGuard::~X11ConnectionGuard() {
  Guarded& guarded = Connections();
  std::lock_guard<std::mutex> lock(guarded.mutex);
  // A display opened again at the same address belongs to a newer guard.
  auto found = guarded.states.find(state_->display);
  if (found != guarded.states.end() && found->second == state_.get()) guarded.states.erase(found);
}

bool X11ConnectionGuard::IsLost() const { return state_->lost.load(); }

bool X11ConnectionGuard::IsLost(void* display) {
  Guarded& guarded = Connections();
  std::lock_guard<std::mutex> lock(guarded.mutex);
  auto found = guarded.states.find(static_cast<Display*>(display));
  return found != guarded.states.end() && found->second->lost.load();
}
