#pragma once
// Input from an X11 window: pointer buttons and motion, and keys as Windows virtual-key codes.
// A held key arrives as repeated key-downs (the auto-repeat's release and press pairs are
// folded into one key-down). Wake ends a wait from any thread.

#include <memory>

#include "GuiKit/Input/INativeEventSource.h"

class X11EventSource : public INativeEventSource {
 public:
  // The display and window stay the caller's; the source selects the input events it needs.
  X11EventSource(void* nativeDisplay, void* nativeWindow);
  ~X11EventSource() override;

  std::unique_ptr<CGUIEvent> Wait(int timeoutMs) override;
  void Wake() override;
  void DiscardPendingInput() override;

  // The Windows virtual-key code of an X11 key symbol, 0 for keys without one.
  static unsigned MapKeySym(unsigned long keySym);

 private:
  std::unique_ptr<CGUIEvent> NextPending();
  void DrainWake();

  void* display_;
  unsigned long window_;
  int wakeFd_ = -1;
  int lastX_ = 0, lastY_ = 0;
};
