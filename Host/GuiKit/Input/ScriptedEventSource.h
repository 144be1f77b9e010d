#pragma once
// A thread-safe queue of events that stands in for the window: tests and remote control post
// key presses and taps, the GUI loop takes them in order.

#include <condition_variable>
#include <deque>
#include <mutex>

#include "GuiKit/Input/INativeEventSource.h"

class ScriptedEventSource : public INativeEventSource {
 public:
  void Post(std::unique_ptr<CGUIEvent> event);
  // A key event with a virtual-key code; the key identifier is left for the media to map.
  void PostKey(CGUIEventType_t type, unsigned virtualKey, unsigned modifiers = 0);
  // Key down, then key up.
  void PostKeyPress(unsigned virtualKey);
  void PostMouse(CGUIEventType_t type, int x, int y);
  // Left button down then up at one point.
  void PostTap(int x, int y);
  std::size_t GetPendingCount() const;
  // True while a Wait with a time-out is blocked (lets a test post exactly mid-wait).
  bool IsWaiting() const;

  std::unique_ptr<CGUIEvent> Wait(int timeoutMs) override;
  void Wake() override;
  void DiscardPendingInput() override;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<CGUIEvent>> events_;
  bool woken_ = false;
  int waiting_ = 0;
};
