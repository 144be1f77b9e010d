#pragma once
// The input media seam: the GUI loop asks it for at most one event per turn, waiting no
// longer than the time-out. One current media for the process, installed by the program with
// an atomic exchange on InstanceSlot (or with SetInstance).

#include <atomic>
#include <memory>

#include "GuiKit/Events/CGUIEvent.h"

class CGUIInputMedia {
 public:
  static CGUIInputMedia* GetInstance() { return InstanceSlot().load(); }
  static std::atomic<CGUIInputMedia*>& InstanceSlot();
  // Installs the media (owned by the kit from then on) and deletes the previous one.
  static void SetInstance(CGUIInputMedia* media);
  static void DeleteInstance();

  CGUIInputMedia() = default;
  CGUIInputMedia(const CGUIInputMedia&) = delete;
  CGUIInputMedia& operator=(const CGUIInputMedia&) = delete;
  virtual ~CGUIInputMedia() = default;

  // Waits at most `timeoutMs` for input and returns the next event, or null.
  virtual std::unique_ptr<CGUIEvent> GetEvent(unsigned timeoutMs) = 0;
  // Called once per loop turn in the timer phase.
  virtual void OnTimer() {}
  // Any thread: ends a wait in GetEvent at once (a command was posted). A wake-up that comes
  // before the wait ends the next wait.
  virtual void WakeUp() = 0;
};
