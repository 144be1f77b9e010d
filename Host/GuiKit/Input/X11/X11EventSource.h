#pragma once
// Input from an X11 window: pointer buttons and motion, and keys as Windows virtual-key codes.
// A held key arrives as repeated key-downs (the auto-repeat's release and press pairs are
// folded into one key-down). Wake ends a wait from any thread.
//
// Keys a PC keyboard lacks (a device keypad's) come from bindings: a bound PC key arrives with
// the binding's key identifier and virtual-key code 0, so no virtual-key table downstream can
// turn it into another key. The window manager's close button arrives as one press and release
// of the close key.
//
// A lost connection to the X server (on a display an X11ConnectionGuard guards, as X11Window's
// is) is reported once: to the owner's handler when it gave one, else as the close button is.
// After that the source never touches the display again; waits end on Wake or their time-out.
//
// A paint request (an uncovered area) invalidates the graphics wrapper's screen, so the next
// loop turn draws it again, whichever window has the keyboard focus (on a server without a
// window manager often none). The server asks only for areas that became visible.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "GuiKit/Input/INativeEventSource.h"

struct X11KeyBinding {
  // Modifier bits of the kit's keyboard events.
  static constexpr unsigned kShift = 1, kControl = 2, kAlt = 4;

  unsigned long keySym;  // the key's unshifted X11 key symbol (XK_F1, XK_q, ...)
  unsigned modifiers;    // the bits that must be held; others may be held too
  unsigned keyIdentifier;
};

struct X11KeyTable {
  std::vector<X11KeyBinding> bindings;
  // The key identifier the window's close button presses; 0: the button does nothing.
  unsigned closeKeyIdentifier = GK_ESCAPE;
};

class X11EventSource : public INativeEventSource {
 public:
  // Called on the waiting thread when the connection is found lost.
  using LostHandler = std::function<void()>;

  // The display and window stay the caller's; the source selects the input events it needs.
  X11EventSource(void* nativeDisplay, void* nativeWindow, X11KeyTable keys = {}, LostHandler onLost = nullptr);
  ~X11EventSource() override;

  std::unique_ptr<CGUIEvent> Wait(int timeoutMs) override;
  void Wake() override;
  void DiscardPendingInput() override;

  // The Windows virtual-key code of an X11 key symbol, 0 for keys without one.
  static unsigned MapKeySym(unsigned long keySym);
  // The bound key identifier of a key symbol with the modifier bits held, 0 when none is bound.
  // Of several bindings of the symbol the one needing the most modifiers wins.
  static unsigned FindBinding(const std::vector<X11KeyBinding>& bindings, unsigned long keySym, unsigned modifiers);

 private:
  std::unique_ptr<CGUIEvent> NextPending();
  std::unique_ptr<CGUIEvent> KeyEvent(bool press, const void* xkeyEvent);
  bool TakeCloseRequest();
  // A paint request of the window's area: the graphics wrapper redraws it on the next turn.
  void Exposed(int x, int y, int width, int height);
  void PressCloseKey();
  // Reports the loss once it happened; `hungUp`: the connection's socket said so itself.
  void NoticeLoss(bool hungUp = false);
  void DrainWake();

  void* display_;
  unsigned long window_;
  X11KeyTable keys_;
  LostHandler onLost_;
  bool lost_ = false;
  unsigned long deleteWindowAtom_ = 0;
  unsigned long protocolsAtom_ = 0;
  int wakeFd_ = -1;
  int lastX_ = 0, lastY_ = 0;
  // The identifier a bound key went down with, by key code, so its release matches the press
  // even when the modifier was let go first.
  std::map<unsigned, unsigned> boundDown_;
  std::deque<std::unique_ptr<CGUIEvent>> ready_;
};
