#pragma once
// Where the window's input comes from: the X11 window, or a scripted source in tests and
// remote control. A source delivers kit events carrying Windows virtual-key codes; the input
// media maps the codes to kit key identifiers.

#include <memory>

#include "GuiKit/Events/CGUIEvent.h"

class INativeEventSource {
 public:
  virtual ~INativeEventSource() = default;
  // Waits at most `timeoutMs` for the next event; null on time-out or wake-up.
  virtual std::unique_ptr<CGUIEvent> Wait(int timeoutMs) = 0;
  // Any thread: ends the current (or the next) Wait at once.
  virtual void Wake() = 0;
  // Drops pending pointer and key input.
  virtual void DiscardPendingInput() = 0;
};
