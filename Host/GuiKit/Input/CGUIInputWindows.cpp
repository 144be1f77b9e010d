/*
 * Passes events from the native source to the GUI loop and fills in missing key identifiers on the
 * way. GetEvent waits on the source, lets through whatever needs no mapping, and rebuilds the
 * remaining keyboard events with the result of MapVirtualKey. The source is owned here and is
 * never null, so the calls forwarded to it need no check.
 */
#include "GuiKit/Input/CGUIInputWindows.h"

#include "GuiKit/Input/ScriptedEventSource.h"

namespace {

// Windows virtual-key codes.
constexpr unsigned VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_PRIOR = 0x21,
                   VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
                   VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_DELETE = 0x2E;

}  // namespace

CGUIInputWindows::CGUIInputWindows(void* nativeWindow, std::unique_ptr<INativeEventSource> source)
    : window_(nativeWindow), source_(source ? std::move(source) : std::make_unique<ScriptedEventSource>()) {}

std::unique_ptr<CGUIEvent> CGUIInputWindows::GetEvent(unsigned timeoutMs) {
  std::unique_ptr<CGUIEvent> event = source_->Wait(static_cast<int>(timeoutMs));
  auto* key = dynamic_cast<CGUIKeyboardEvent*>(event.get());
  // The cast gives null for a time-out as well as for other kinds of event. A key that already has
  // an identifier, such as a bound one, must not be mapped again.
  if (!key || key->GetKeyIdentifier() != GK_NONE) return event;
  // Code 0x28 leaves here as GK_DOWN; a letter such as 0x41 stays GK_NONE but keeps its
  // virtual-key code.
  return std::make_unique<CGUIKeyboardEvent>(key->GetType(), key->GetModifiers(), key->GetVirtualKey(),
                                             MapVirtualKey(key->GetVirtualKey()));
}

GUIKeyIdentifier_t CGUIInputWindows::MapVirtualKey(unsigned virtualKey) {
  switch (virtualKey) {
    case VK_RETURN:
      return GK_ACTION;
    case VK_DOWN:
      return GK_DOWN;
    case VK_UP:
      return GK_UP;
    case VK_LEFT:
      return GK_LEFT;
    case VK_RIGHT:
      return GK_RIGHT;
    case VK_NEXT:
      return GK_PAGEDOWN;
    case VK_PRIOR:
      return GK_PAGEUP;
    case VK_ESCAPE:
      return GK_ESCAPE;
    case VK_DELETE:
      return GK_DELETE;
    case VK_BACK:
      return GK_BACKSPACE;
    case VK_TAB:
      return GK_TAB;
    case VK_HOME:
      return GK_HOME;
    case VK_END:
      return GK_END;
    default:
      return GK_NONE;
  }
}
