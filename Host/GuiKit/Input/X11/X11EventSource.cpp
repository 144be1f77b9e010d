/*
 * Turns the X events of one window into kit events, at most one per Wait. Wait first hands out
 * what is already queued, then sleeps in poll on two descriptors: the X connection and an eventfd
 * that Wake writes to. NextPending takes events from Xlib's queue and translates them; the close
 * key's press and release go through ready_, which is served before new X events. Once lost_ is
 * set, ready_ and the eventfd are the only sources left. Apart from Wake, the calls share members
 * without a lock, so they belong on one thread.
 */
#include "GuiKit/Input/X11/X11EventSource.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Input/X11/X11ConnectionGuard.h"

namespace {

constexpr long kInputMask =
    ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask | KeyReleaseMask;
// Input and the window's paint requests; a discard of pending input leaves the paint requests.
constexpr long kWatchedMask = kInputMask | ExposureMask;

// Shift with Alt gives 1 | 4 = 5. Lock keys and pointer buttons in the X state are left out, so
// they cannot disturb the matching of bindings.
unsigned Modifiers(unsigned state) {
  unsigned modifiers = 0;
  if (state & ShiftMask) modifiers |= 1;
  if (state & ControlMask) modifiers |= 2;
  if (state & Mod1Mask) modifiers |= 4;
  return modifiers;
}

// The X state describes the moment before the event, so callers pass the button flags themselves.
// It is read through xbutton, so only button events may come here.
std::unique_ptr<CGUIEvent> Mouse(CGUIEventType_t type, const XEvent& event, int x, int y, bool left,
                                 bool right) {
  return std::make_unique<CGUIMouseEvent>(type, Modifiers(event.xbutton.state), x, y, left, right);
}

}  // namespace

X11EventSource::X11EventSource(void* nativeDisplay, void* nativeWindow, X11KeyTable keys, LostHandler onLost)
    : display_(nativeDisplay),
      window_(reinterpret_cast<uintptr_t>(nativeWindow)),
      keys_(std::move(keys)),
      onLost_(std::move(onLost)) {
  // Non-blocking, so that DrainWake can read until nothing is left and Wake does not stall its
  // caller.
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  auto* display = static_cast<Display*>(display_);
  protocolsAtom_ = XInternAtom(display, "WM_PROTOCOLS", False);
  deleteWindowAtom_ = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XWindowAttributes attributes;
  long mask = kWatchedMask;
  // XSelectInput replaces this client's whole mask for the window, so events selected earlier have
  // to be merged in or they would stop arriving.
  if (XGetWindowAttributes(display, window_, &attributes)) mask |= attributes.your_event_mask;
  XSelectInput(display, window_, mask);
  XFlush(display);
}

X11EventSource::~X11EventSource() {
  if (wakeFd_ >= 0) close(wakeFd_);
}

// Ranges map by offset: XK_c and XK_C both give 0x41 + 2 = 0x43, and XK_F5 gives 0x70 + 4 = 0x74.
unsigned X11EventSource::MapKeySym(unsigned long keySym) {
  if (keySym >= XK_0 && keySym <= XK_9) return 0x30 + static_cast<unsigned>(keySym - XK_0);
  if (keySym >= XK_a && keySym <= XK_z) return 0x41 + static_cast<unsigned>(keySym - XK_a);
  if (keySym >= XK_A && keySym <= XK_Z) return 0x41 + static_cast<unsigned>(keySym - XK_A);
  if (keySym >= XK_F1 && keySym <= XK_F12) return 0x70 + static_cast<unsigned>(keySym - XK_F1);
  if (keySym >= XK_KP_0 && keySym <= XK_KP_9) return 0x60 + static_cast<unsigned>(keySym - XK_KP_0);
  switch (keySym) {
    case XK_BackSpace:
      return 0x08;
    case XK_Tab:
      return 0x09;
    case XK_Return:
    case XK_KP_Enter:
      return 0x0D;
    case XK_Escape:
      return 0x1B;
    case XK_space:
      return 0x20;
    case XK_Prior:
      return 0x21;
    case XK_Next:
      return 0x22;
    case XK_End:
      return 0x23;
    case XK_Home:
      return 0x24;
    case XK_Left:
      return 0x25;
    case XK_Up:
      return 0x26;
    case XK_Right:
      return 0x27;
    case XK_Down:
      return 0x28;
    case XK_Execute:
      return 0x2B;
    case XK_Insert:
      return 0x2D;
    case XK_Delete:
      return 0x2E;
    default:
      return 0;
  }
}

unsigned X11EventSource::FindBinding(const std::vector<X11KeyBinding>& bindings, unsigned long keySym,
                                     unsigned modifiers) {
  unsigned found = 0;
  // Starting at -1 lets a binding without modifiers win with its 0 bits; on a tie the earlier
  // binding stays.
  int foundBits = -1;
  for (const X11KeyBinding& binding : bindings) {
    // Every required bit must be held. With Shift and Control down (3), bindings of one key for 0
    // and for Shift both match and Shift wins; with Control alone (2), 1 & ~2 leaves 1 and the
    // Shift binding is skipped.
    if (binding.keySym != keySym || (binding.modifiers & ~modifiers) != 0) continue;
    const int bits = __builtin_popcount(binding.modifiers);
    if (bits > foundBits) found = binding.keyIdentifier, foundBits = bits;
  }
  return found;
}

// Tries the bindings first and the virtual-key table second. A press looks up its binding and
// remembers it by key code; a release consults only that memory, so it cannot turn into a bound
// key whose press was never sent. Null means the key has no meaning here, and NextPending goes on
// to the next event.
std::unique_ptr<CGUIEvent> X11EventSource::KeyEvent(bool press, const void* xkeyEvent) {
  const auto& key = *static_cast<const XKeyEvent*>(xkeyEvent);
  XKeyEvent copy = key;
  // Index 0 asks for the unshifted symbol, the form the bindings are written in. Xlib wants a
  // non-const event, hence the copy.
  const unsigned long keySym = XLookupKeysym(&copy, 0);
  const unsigned modifiers = Modifiers(key.state);
  const CGUIEventType_t type = press ? ET_KEYDOWN : ET_KEYUP;
  unsigned bound = 0;
  if (press) {
    bound = FindBinding(keys_.bindings, keySym, modifiers);
    if (bound) boundDown_[key.keycode] = bound;
  } else if (auto down = boundDown_.find(key.keycode); down != boundDown_.end()) {
    bound = down->second;
    boundDown_.erase(down);
  }
  if (bound) return std::make_unique<CGUIKeyboardEvent>(type, modifiers, 0, static_cast<GUIKeyIdentifier_t>(bound));
  const unsigned vk = MapKeySym(keySym);
  if (!vk) return nullptr;
  return std::make_unique<CGUIKeyboardEvent>(type, modifiers, vk, GK_NONE);
}

void X11EventSource::Exposed(int x, int y, int width, int height) {
  // Painted whoever has the keyboard focus: without a window manager (Xvfb, a kiosk) the focus
  // is often PointerRoot or None, and an uncovered area left unpainted stays black until
  // something else invalidates it. The server reports only what became visible, so a part still
  // behind another window is never asked for and never painted over that window.
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx) return;
  // X reports a position and a size, while the rectangle takes its edges: x 10 with width 30 runs
  // from 10 to 40.
  gfx->InvalidateRect(CGUIRect(static_cast<eC_Value>(x), static_cast<eC_Value>(y), static_cast<eC_Value>(x + width),
                               static_cast<eC_Value>(y + height)));
  gfx->Refresh(0);
}

// Empties the window's queue of client messages: several close requests count as one, and messages
// of other kinds are discarded.
bool X11EventSource::TakeCloseRequest() {
  auto* display = static_cast<Display*>(display_);
  XEvent event;
  bool asked = false;
  // Client messages have no event mask: they are fetched by type.
  while (XCheckTypedWindowEvent(display, window_, ClientMessage, &event)) {
    // Format 32 is checked before data.l is read, because the format says which member of the data
    // union is filled.
    if (event.xclient.message_type == protocolsAtom_ && event.xclient.format == 32 &&
        static_cast<unsigned long>(event.xclient.data.l[0]) == deleteWindowAtom_)
      asked = true;
  }
  return asked;
}

// Queues both halves, so one Wait returns the press and a following one the release.
void X11EventSource::PressCloseKey() {
  if (!keys_.closeKeyIdentifier) return;
  const auto key = static_cast<GUIKeyIdentifier_t>(keys_.closeKeyIdentifier);
  ready_.push_back(std::make_unique<CGUIKeyboardEvent>(ET_KEYDOWN, 0, 0, key));
  ready_.push_back(std::make_unique<CGUIKeyboardEvent>(ET_KEYUP, 0, 0, key));
}

void X11EventSource::NoticeLoss(bool hungUp) {
  if (lost_ || !(hungUp || X11ConnectionGuard::IsLost(display_))) return;
  // Set before the report, so that a handler calling back into this source finds the loss already
  // noted and is not called twice.
  lost_ = true;
  if (onLost_)
    onLost_();
  else
    PressCloseKey();
}

std::unique_ptr<CGUIEvent> X11EventSource::NextPending() {
  // Comes before the test of lost_, so the close key queued for a loss is still delivered.
  if (!ready_.empty()) {
    std::unique_ptr<CGUIEvent> event = std::move(ready_.front());
    ready_.pop_front();
    return event;
  }
  if (lost_) return nullptr;
  auto* display = static_cast<Display*>(display_);
  if (TakeCloseRequest()) {
    PressCloseKey();
    // The nested call returns the queued press at once. With no close key configured, the request
    // is dropped and ordinary events follow.
    if (!ready_.empty()) return NextPending();
  }
  XEvent event;
  // This check does not block. Events without a kit counterpart, such as wheel buttons or unmapped
  // keys, just continue the loop.
  while (XCheckWindowEvent(display, window_, kWatchedMask, &event)) {
    switch (event.type) {
      case Expose:
        Exposed(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
        break;
      case ButtonPress:
        lastX_ = event.xbutton.x, lastY_ = event.xbutton.y;
        if (event.xbutton.button == Button1) return Mouse(ET_LBUTTONDOWN, event, lastX_, lastY_, true, false);
        if (event.xbutton.button == Button3) return Mouse(ET_RBUTTONDOWN, event, lastX_, lastY_, false, true);
        break;
      case ButtonRelease:
        lastX_ = event.xbutton.x, lastY_ = event.xbutton.y;
        if (event.xbutton.button == Button1) return Mouse(ET_LBUTTONUP, event, lastX_, lastY_, false, false);
        if (event.xbutton.button == Button3) return Mouse(ET_RBUTTONUP, event, lastX_, lastY_, false, false);
        break;
      case MotionNotify: {
        lastX_ = event.xmotion.x, lastY_ = event.xmotion.y;
        // Motion events carry no button of their own, so dragging is recognised from the button
        // mask.
        bool left = (event.xmotion.state & Button1Mask) != 0;
        return std::make_unique<CGUIMouseEvent>(left ? ET_MOUSEMOVE_PRESSED : ET_MOUSEMOVE,
                                                Modifiers(event.xmotion.state), lastX_, lastY_, left, false);
      }
      case KeyRelease: {
        // Auto-repeat sends a release and a press with the same time stamp: keep the press only.
        if (XEventsQueued(display, QueuedAfterReading) > 0) {
          XEvent next;
          // XPeekEvent would block on an empty queue, which the count above rules out. It leaves
          // the event in place.
          XPeekEvent(display, &next);
          if (next.type == KeyPress && next.xkey.keycode == event.xkey.keycode &&
              next.xkey.time == event.xkey.time) {
            // Leaves only the switch: the loop then fetches the matching press, and boundDown_
            // keeps its entry for the real release.
            break;
          }
        }
        if (auto key = KeyEvent(false, &event.xkey)) return key;
        break;
      }
      case KeyPress:
        if (auto key = KeyEvent(true, &event.xkey)) return key;
        break;
      default:
        break;
    }
  }
  return nullptr;
}

void X11EventSource::DrainWake() {
  uint64_t value = 0;
  // One read returns the counter and resets it to zero, so many wake-ups collapse into one; the
  // next read fails and ends the loop.
  while (read(wakeFd_, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
  }
}

std::unique_ptr<CGUIEvent> X11EventSource::Wait(int timeoutMs) {
  auto* display = static_cast<Display*>(display_);
  // Another call on the display may have found the loss first.
  NoticeLoss();
  // Events Xlib has already read no longer make the socket readable, so its queue must be emptied
  // before poll or they could sit there until the time-out.
  if (auto event = NextPending()) return event;
  // poll skips a negative descriptor: a lost connection's socket, readable for ever, is not
  // watched, so the loop waits for its wake-up instead of spinning.
  pollfd fds[2] = {{lost_ ? -1 : ConnectionNumber(display), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  // poll does not send Xlib's buffered requests as a blocking Xlib call would.
  if (!lost_) XFlush(display);
  // Zero is a time-out and a negative result an error, such as an interrupting signal; both give
  // the loop its turn.
  if (poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs) <= 0) return nullptr;
  if (fds[1].revents & POLLIN) {
    DrainWake();
    // A wake-up takes precedence; X input that arrived with it is left for the next Wait.
    return nullptr;
  }
  // Moves the socket's data into Xlib's queue. It can also be the call that discovers a broken
  // connection, so NoticeLoss follows it.
  if (!lost_) XEventsQueued(display, QueuedAfterReading);
  NoticeLoss((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0);
  // Can be null before the time-out, for instance when only a paint request arrived.
  return NextPending();
}

// Touches only the eventfd and no Xlib state, which is why any thread may call it. The counter
// keeps its value until it is read, so an early wake-up ends the next poll.
void X11EventSource::Wake() {
  uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
}

void X11EventSource::DiscardPendingInput() {
  if (lost_) return;
  auto* display = static_cast<Display*>(display_);
  // The round trip brings in all input the server generated up to now; False keeps the queue, so
  // the loop below can choose what to drop.
  XSync(display, False);
  NoticeLoss();
  if (lost_) return;
  XEvent event;
  // Only pointer and key events match this mask; close requests and paint requests remain queued.
  while (XCheckWindowEvent(display, window_, kInputMask, &event)) {
  }
  // The release of a close request already served stays: it belongs to a press that was taken.
}
