#pragma once
// The one place where a kit event turns into handler calls on the tree under a root.
//
// Every event is first offered raw (DoUserEvent) along a chain up to the root: key events from
// the focused object, pointer events from the pressed or hit object. Unless that consumed it:
// - left button down: the hit object becomes the pressed object and gets DoButtonDown;
// - double tap (kind 7): DoDoubleClick on the hit object, then handled as a button down;
// - move with the button held: DoDrag(dx, dy, x, y) on the pressed object, dx/dy since the last
//   pointer report;
// - left button up: DoButtonUp on the pressed object, then DoClick when the release lies
//   inside it; the pressed object is cleared;
// - key down: the action key clicks the focused object at (-1, -1); right and left step up and
//   down the focus chain and, when no one takes the step, move the focus; up and down move it.
// Click, button down and button up go to an object's behaviour before the object; each handler
// chain stops at the first true and otherwise goes on to the parent. Pointer moves keep the
// highlighted object and its DoMouseEnter / DoMouseLeave up to date; a release ends the
// highlight (touch screen).

#include "GuiKit/Events/CGUIEvent.h"

class CGUIObject;

class CGUIEventDispatcher {
 public:
  explicit CGUIEventDispatcher(CGUIObject& root) : root_(root) {}

  // Answers whether a handler consumed the event (or a focus move took place).
  bool Dispatch(const CGUIEvent& event);

  // The topmost object at an absolute point: children are tried last to first before their
  // parent; invisible objects and their subtrees are skipped; disabled and click-through objects
  // are not hit themselves, but their children are.
  static CGUIObject* HitTest(CGUIObject& root, eC_Value absX, eC_Value absY);

 private:
  bool DispatchKeyDown(const CGUIKeyboardEvent& event);
  bool DispatchButtonDown(eC_Value x, eC_Value y);
  bool DispatchDrag(eC_Value x, eC_Value y);
  bool DispatchButtonUp(eC_Value x, eC_Value y);
  void UpdateHighlight(CGUIObject* object, eC_Value x, eC_Value y);
  CGUIObject* FocusChainStart() const;
  CGUIObject* PointerChainStart(CGUIEventType_t type, eC_Value x, eC_Value y) const;

  CGUIObject& root_;
  eC_Value lastX_ = 0, lastY_ = 0;
};
