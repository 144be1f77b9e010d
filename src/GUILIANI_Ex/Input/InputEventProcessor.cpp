#include "GUILIANI_Ex/Input/InputEventProcessor.h"

namespace InputEventProcessing {

namespace {

constexpr unsigned kReturnKey = 1;
constexpr unsigned kActionScreenKey = 21;
constexpr unsigned kFirstFunctionKey = 0x70;  // VK_F1
constexpr unsigned kLastFunctionKey = 0x79;   // VK_F10

}  // namespace

KeyMap* CreateKeyMap(int layout) {
  auto* map = new KeyMap;
  if (layout != 3 && layout != 4) return map;
  *map = {{0x22, 21}, {0x21, 12}, {0x2D, 22}, {0x2B, 23}, {0x0D, 1}};
  if (layout == 3) {
    map->insert({{0x30, 15}, {0x31, 16}, {0x32, 17}, {0x33, 18}, {0x34, 19}, {0x37, 20}});
    return map;
  }
  for (unsigned k = 0; k < 10; ++k) (*map)[kFirstFunctionKey + k] = 29 + k;
  map->insert({{0x61, 39}, {0x62, 40}, {0x63, 41}, {0x64, 47}});
  for (unsigned k = 0; k < 5; ++k) (*map)[0x65 + k] = 42 + k;
  return map;
}

InputEventProcessor::InputEventProcessor(KeyMap* keyMap) : keyMap_(keyMap != nullptr ? keyMap : new KeyMap) {}

unsigned InputEventProcessor::LookupCode(unsigned virtualKey) const {
  // F1-F10 (0x70-0x79) read as the digits 0-9 (0x30-0x39); no other code is touched.
  if (virtualKey >= kFirstFunctionKey && virtualKey <= kLastFunctionKey) return virtualKey & 0xBFu;
  return virtualKey;
}

void InputEventProcessor::ProcessKeyEvent(IInputDiscarder& window, QueuedInputEvent& entry) {
  lastTapValid_ = false;
  auto* key = dynamic_cast<CGUIKeyboardEvent*>(entry.event.get());
  if (key == nullptr) return;
  auto it = keyMap_->find(LookupCode(key->GetVirtualKey()));
  if (it != keyMap_->end()) {
    entry.event = std::make_unique<CGUIKeyboardEvent>(key->GetType(), key->GetModifiers(), key->GetVirtualKey(),
                                                      static_cast<GUIKeyIdentifier_t>(it->second));
    key = static_cast<CGUIKeyboardEvent*>(entry.event.get());
  }
  if (key->GetType() != ET_KEYDOWN) return;
  const unsigned identifier = static_cast<unsigned>(key->GetKeyIdentifier());
  if (identifier != kReturnKey && identifier != kActionScreenKey) {
    guardedKey_ = 0;
    return;
  }
  if (identifier == guardedKey_ && entry.timestamp - guardedKeyTime_ <= kRepeatGuardSeconds) {
    entry.event.reset();
    entry.timestamp = 0.0;
    return;
  }
  guardedKey_ = identifier;
  window.DiscardPendingInput();
  guardedKeyTime_ = entry.timestamp;
}

void InputEventProcessor::ProcessMouseEvent(IInputDiscarder&, QueuedInputEvent& entry) {
  const auto* mouse = dynamic_cast<const CGUIMouseEvent*>(entry.event.get());
  if (mouse == nullptr) return;
  const int x = mouse->GetX(), y = mouse->GetY();
  const auto copy = [&](CGUIEventType_t type) {
    return std::make_unique<CGUIMouseEvent>(type, mouse->GetModifiers(), x, y, mouse->IsLeftPressed(),
                                            mouse->IsRightPressed());
  };
  const int dx = x - lastTapX_, dy = y - lastTapY_;
  if (lastTapValid_ && entry.timestamp - lastTapTime_ <= kDoubleTapSeconds &&
      dx * dx + dy * dy < kDoubleTapDistanceSquared) {
    entry.event = copy(ET_LBUTTONDBLCLK);
    lastTapValid_ = false;
    return;
  }
  entry.event = copy(ET_LBUTTONDOWN);
  lastTapX_ = x;
  lastTapY_ = y;
  lastTapTime_ = entry.timestamp;
  lastTapValid_ = true;
}

unsigned InputEventProcessor::GetVirtualKey(unsigned keyIdentifier) const {
  for (const auto& [code, identifier] : *keyMap_)
    if (identifier == keyIdentifier) return code;
  return 0;
}

}  // namespace InputEventProcessing
