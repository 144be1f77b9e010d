#pragma once
// Who has the keyboard on a private X server: a window of the walk's own (another program's, as
// far as YQ can tell) takes the focus, and the walk looks where the focus is. Without libX11 at
// build time, or without the server, IsAvailable is false and the walk skips.

#include <string>

namespace E2e {

class X11FocusProbe {
 public:
  // Its own connection to `display`.
  explicit X11FocusProbe(const std::string& display);
  X11FocusProbe(const X11FocusProbe&) = delete;
  X11FocusProbe& operator=(const X11FocusProbe&) = delete;
  ~X11FocusProbe();

  bool IsAvailable() const { return display_ != nullptr; }
  // The mapped top-level window named `name`, 0 when there is none.
  unsigned long FindWindow(const std::string& name);
  // Maps a small window of the probe's own and gives it the keyboard focus.
  bool FocusOwnWindow();
  unsigned long OwnWindow() const { return own_; }
  // The window that has the keyboard focus (0 for none, 1 for the pointer's root).
  unsigned long FocusedWindow();

 private:
  void* display_ = nullptr;
  unsigned long own_ = 0;
};

}  // namespace E2e
