#pragma once
// Kit input events. The kind numbers and key identifiers are fixed: the program's input
// processing and its remote control use them as plain numbers.

#include <memory>

#include "GuiKit/Core/KitTypes.h"

enum CGUIEventType_t {
  ET_KEYDOWN = 0,
  ET_KEYUP = 1,
  ET_CHAR = 2,
  ET_MOUSEMOVE_PRESSED = 3,  // move with the left button held
  ET_MOUSEMOVE = 4,
  ET_LBUTTONUP = 5,
  ET_LBUTTONDOWN = 6,
  ET_LBUTTONDBLCLK = 7,  // a left button down that counts as the second tap of a double tap
  ET_RBUTTONUP = 8,
  ET_RBUTTONDOWN = 9,
  ET_LONGPRESS = 10,
};

// Kit key identifiers; identifiers from 15 upward are the program's and pass unchanged.
enum GUIKeyIdentifiers_t : GUIKeyIdentifier_t {
  GK_NONE = 0,
  GK_ACTION = 1,  // Return
  GK_DOWN = 2,
  GK_UP = 3,
  GK_LEFT = 4,
  GK_RIGHT = 5,
  GK_PAGEDOWN = 6,
  GK_PAGEUP = 7,
  GK_ESCAPE = 8,
  GK_DELETE = 9,
  GK_BACKSPACE = 10,
  GK_TAB = 11,
  GK_HOME = 12,
  GK_END = 13,
};

class CGUIEvent {
 public:
  CGUIEvent(CGUIEventType_t type, unsigned modifiers) : type_(type), modifiers_(modifiers) {}
  virtual ~CGUIEvent() = default;

  CGUIEventType_t GetType() const { return type_; }
  unsigned GetModifiers() const { return modifiers_; }
  bool IsKeyEvent() const { return type_ <= ET_CHAR; }
  bool IsPointerEvent() const { return type_ >= ET_MOUSEMOVE_PRESSED; }
  virtual std::unique_ptr<CGUIEvent> Clone() const { return std::make_unique<CGUIEvent>(*this); }

 private:
  CGUIEventType_t type_;
  unsigned modifiers_;
};

class CGUIKeyboardEvent : public CGUIEvent {
 public:
  // `virtualKey` uses the Windows VK numbering that the program's key maps are written in.
  CGUIKeyboardEvent(CGUIEventType_t type, unsigned modifiers, unsigned virtualKey, GUIKeyIdentifier_t key)
      : CGUIEvent(type, modifiers), virtualKey_(virtualKey), key_(key) {}

  unsigned GetVirtualKey() const { return virtualKey_; }
  GUIKeyIdentifier_t GetKeyIdentifier() const { return key_; }
  std::unique_ptr<CGUIEvent> Clone() const override { return std::make_unique<CGUIKeyboardEvent>(*this); }

 private:
  unsigned virtualKey_;
  GUIKeyIdentifier_t key_;
};

class CGUIMouseEvent : public CGUIEvent {
 public:
  CGUIMouseEvent(CGUIEventType_t type, unsigned modifiers, int x, int y, bool left, bool right)
      : CGUIEvent(type, modifiers), x_(x), y_(y), left_(left), right_(right) {}

  int GetX() const { return x_; }
  int GetY() const { return y_; }
  bool IsLeftPressed() const { return left_; }
  bool IsRightPressed() const { return right_; }
  std::unique_ptr<CGUIEvent> Clone() const override { return std::make_unique<CGUIMouseEvent>(*this); }

 private:
  int x_, y_;
  bool left_, right_;
};
