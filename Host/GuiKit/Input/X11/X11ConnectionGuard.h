#pragma once
// Keeps a lost X server from ending the process inside Xlib. Left alone, Xlib answers a broken
// connection with exit() on whichever thread noticed it, and the static destructors then run
// under the feet of the program's other threads. A guarded connection is marked lost instead
// (one line in the kit's trace), the Xlib call that noticed returns to its caller with the
// display unusable, and the owner ends in its own time. Connections nobody guards keep Xlib's
// behaviour.
//
// Made right after XOpenDisplay, destroyed after XCloseDisplay (which stays safe on a lost
// connection and frees it).

#include <memory>

class X11ConnectionGuard {
 public:
  explicit X11ConnectionGuard(void* display);
  ~X11ConnectionGuard();
  X11ConnectionGuard(const X11ConnectionGuard&) = delete;
  X11ConnectionGuard& operator=(const X11ConnectionGuard&) = delete;

  bool IsLost() const;
  // For code that holds only the display: false for a display nobody guards.
  static bool IsLost(void* display);

  struct State;

 private:
  std::unique_ptr<State> state_;
};
