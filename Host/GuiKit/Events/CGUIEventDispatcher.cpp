/*
 * Routes one input event through the object tree under root_. The raw event is first offered along
 * a chain of ancestors, starting at the focused object for keys and at the pressed or hit object
 * for the pointer; only when nobody consumes it does Dispatch translate it into steps, focus
 * moves, presses, drags or clicks. CGUIFocus keeps the pressed, highlighted and focused objects
 * between events, and lastX_ and lastY_ the last pointer position, so a press has to come before
 * its drags and release.
 */
#include "GuiKit/Events/CGUIEventDispatcher.h"

#include <memory>
#include <utility>
#include <vector>

#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUICompositeObject.h"

namespace {

// The objects from `start` up to the topmost ancestor, each with its life token: a handler may
// delete objects of the chain (a screen switch does), and those are skipped.
class Chain {
 public:
  // The whole path is captured up front, so a handler that moves objects in the tree doesn't
  // change who is asked next; only deleted ones drop out.
  explicit Chain(CGUIObject* start) {
    for (CGUIObject* o = start; o; o = o->GetParent()) links_.emplace_back(o, o->GetLifeToken());
  }

  template <class Handler>
  bool Offer(Handler handler) const {
    for (const auto& [object, token] : links_) {
      if (!token.expired() && handler(*object)) return true;
    }
    return false;
  }

  // Behaviour first, then the object, level by level.
  template <class BehaviourHandler, class ObjectHandler>
  bool OfferWithBehaviour(BehaviourHandler onBehaviour, ObjectHandler onObject) const {
    for (const auto& [object, token] : links_) {
      if (token.expired()) continue;
      if (CGUIBehaviour* behaviour = object->GetBehaviour(); behaviour && onBehaviour(*behaviour))
        return true;
      // Checked again because the behaviour may have deleted the object and still declined the
      // event.
      if (!token.expired() && onObject(*object)) return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<CGUIObject*, std::weak_ptr<const void>>> links_;
};

bool OfferUserEvent(CGUIObject* start, const CGUIEvent& event) {
  return Chain(start).OfferWithBehaviour([&](CGUIBehaviour& b) { return b.DoUserEvent(event); },
                                         [&](CGUIObject& o) { return o.DoUserEvent(event); });
}

bool OfferClick(CGUIObject* start, eC_Value x, eC_Value y) {
  return Chain(start).OfferWithBehaviour([&](CGUIBehaviour& b) { return b.DoClick(x, y); },
                                         [&](CGUIObject& o) { return o.DoClick(x, y); });
}

bool IsAlive(const std::weak_ptr<const void>& token) { return !token.expired(); }

}  // namespace

// Returns the topmost pressable object at the point, or null. Children are asked before the
// composite's own bounds are tested, so a child reaching outside its parent is still found, and so
// are children of a disabled or click-through composite; an invisible one hides its whole subtree.
CGUIObject* CGUIEventDispatcher::HitTest(CGUIObject& object, eC_Value absX, eC_Value absY) {
  if (object.IsInvisible()) return nullptr;
  if (object.IsCompositeObject()) {
    auto& composite = static_cast<CGUICompositeObject&>(object);
    // Last child first: where children 0, 1 and 2 overlap, 2 wins.
    for (std::size_t i = composite.GetNumberOfChildren(); i-- > 0;) {
      if (CGUIObject* hit = HitTest(*composite.GetChild(i), absX, absY)) return hit;
    }
  }
  if (object.IsDisabled() || object.IsClickThrough()) return nullptr;
  return object.IsInside(absX, absY) ? &object : nullptr;
}

bool CGUIEventDispatcher::Dispatch(const CGUIEvent& event) {
  if (event.IsKeyEvent()) {
    if (OfferUserEvent(FocusChainStart(), event)) return true;
    auto* key = dynamic_cast<const CGUIKeyboardEvent*>(&event);
    return key && event.GetType() == ET_KEYDOWN && DispatchKeyDown(*key);
  }

  auto* mouse = dynamic_cast<const CGUIMouseEvent*>(&event);
  if (!mouse) return OfferUserEvent(&root_, event);
  const auto x = static_cast<eC_Value>(mouse->GetX());
  const auto y = static_cast<eC_Value>(mouse->GetY());
  if (OfferUserEvent(PointerChainStart(event.GetType(), x, y), event)) {
    // A consumed release still ends the press, or the next click would go to a stale object.
    if (event.GetType() == ET_LBUTTONUP) CGUIFocus::SetPressedObject(nullptr);
    return true;
  }
  switch (event.GetType()) {
    case ET_LBUTTONDOWN:
      return DispatchButtonDown(x, y);
    case ET_LBUTTONDBLCLK: {
      CGUIObject* hit = HitTest(root_, x, y);
      bool consumed = hit && Chain(hit).Offer([&](CGUIObject& o) { return o.DoDoubleClick(x, y); });
      // The second tap is also an ordinary press. The call stands first in the expression so that
      // it runs even when the double click was consumed, and the release finds a pressed object.
      return DispatchButtonDown(x, y) || consumed;
    }
    case ET_MOUSEMOVE_PRESSED:
      return DispatchDrag(x, y);
    case ET_MOUSEMOVE:
      UpdateHighlight(HitTest(root_, x, y), x, y);
      lastX_ = x, lastY_ = y;
      return false;
    case ET_LBUTTONUP:
      return DispatchButtonUp(x, y);
    default:
      return false;
  }
}

bool CGUIEventDispatcher::DispatchKeyDown(const CGUIKeyboardEvent& event) {
  CGUIObject* focused = FocusChainStart();
  switch (event.GetKeyIdentifier()) {
    case GK_ACTION:
      // When the chain starts at the root, Return clicks nothing. A key has no pointer position,
      // hence -1, -1.
      return focused != &root_ && OfferClick(focused, -1, -1);
    case GK_RIGHT:
      // Right and left are offered as steps first; the focus moves only when the whole chain
      // declines.
      if (Chain(focused).Offer([](CGUIObject& o) { return o.DoStepUp(); })) return true;
      return CGUIFocus::MoveFocus(&root_, DIR_RIGHT);
    case GK_LEFT:
      if (Chain(focused).Offer([](CGUIObject& o) { return o.DoStepDown(); })) return true;
      return CGUIFocus::MoveFocus(&root_, DIR_LEFT);
    case GK_UP:
      return CGUIFocus::MoveFocus(&root_, DIR_UP);
    case GK_DOWN:
      return CGUIFocus::MoveFocus(&root_, DIR_DOWN);
    default:
      return false;
  }
}

bool CGUIEventDispatcher::DispatchButtonDown(eC_Value x, eC_Value y) {
  CGUIObject* hit = HitTest(root_, x, y);
  // Stored even when null, so a press that hits nothing leaves no earlier object to receive drags
  // and releases.
  CGUIFocus::SetPressedObject(hit);
  lastX_ = x, lastY_ = y;
  UpdateHighlight(hit, x, y);
  if (!hit) return false;
  return Chain(hit).OfferWithBehaviour([&](CGUIBehaviour& b) { return b.DoButtonDown(x, y); },
                                       [&](CGUIObject& o) { return o.DoButtonDown(x, y); });
}

bool CGUIEventDispatcher::DispatchDrag(eC_Value x, eC_Value y) {
  // Movement since the last recorded position: from (100, 50) to (104, 47) gives dx 4, dy -3.
  const eC_Value dx = x - lastX_, dy = y - lastY_;
  lastX_ = x, lastY_ = y;
  UpdateHighlight(HitTest(root_, x, y), x, y);
  CGUIObject* pressed = CGUIFocus::GetPressedObject();
  if (!pressed) return false;
  return Chain(pressed).Offer([&](CGUIObject& o) { return o.DoDrag(dx, dy, x, y); });
}

bool CGUIEventDispatcher::DispatchButtonUp(eC_Value x, eC_Value y) {
  lastX_ = x, lastY_ = y;
  CGUIObject* pressed = CGUIFocus::GetPressedObject();
  bool consumed = false;
  if (pressed) {
    // DoButtonUp may delete the object or end the press, so the token guards each later use of the
    // pointer.
    auto alive = pressed->GetLifeToken();
    consumed = Chain(pressed).OfferWithBehaviour([&](CGUIBehaviour& b) { return b.DoButtonUp(x, y); },
                                                 [&](CGUIObject& o) { return o.DoButtonUp(x, y); });
    // The click needs the pressed object still there, still pressable and under the finger.
    if (IsAlive(alive) && CGUIFocus::GetPressedObject() == pressed && pressed->IsShown() &&
        !pressed->IsDisabled() && pressed->IsInside(x, y)) {
      // The click comes first in the expression, so a consumed release doesn't suppress it.
      consumed = OfferClick(pressed, x, y) || consumed;
    }
    // A handler may have set another pressed object; that one is kept.
    if (IsAlive(alive) && CGUIFocus::GetPressedObject() == pressed) CGUIFocus::SetPressedObject(nullptr);
  }
  UpdateHighlight(nullptr, x, y);
  return consumed;
}

void CGUIEventDispatcher::UpdateHighlight(CGUIObject* object, eC_Value x, eC_Value y) {
  CGUIObject* old = CGUIFocus::GetHighlightedObject();
  if (old == object) return;
  CGUIFocus::SetHighlightedObject(object);
  if (old) {
    auto alive = object ? object->GetLifeToken() : std::weak_ptr<const void>();
    old->DoMouseLeave(x, y);
    // DoMouseLeave may have deleted the new object or moved the highlight on, and then no enter
    // call is due.
    if (object && (!IsAlive(alive) || CGUIFocus::GetHighlightedObject() != object)) return;
  }
  if (object) object->DoMouseEnter(x, y);
}

CGUIObject* CGUIEventDispatcher::FocusChainStart() const {
  CGUIObject* focused = CGUIFocus::GetFocussedObject();
  // The focus may lie in another tree; this dispatcher then starts at its own root.
  if (focused && (focused == &root_ || focused->IsDescendantOf(&root_))) return focused;
  return &root_;
}

CGUIObject* CGUIEventDispatcher::PointerChainStart(CGUIEventType_t type, eC_Value x, eC_Value y) const {
  // Moves with the button held and releases belong to the object the press began on.
  bool followsPress = type == ET_MOUSEMOVE_PRESSED || type == ET_LBUTTONUP;
  if (CGUIObject* pressed = followsPress ? CGUIFocus::GetPressedObject() : nullptr) {
    if (pressed == &root_ || pressed->IsDescendantOf(&root_)) return pressed;
  }
  CGUIObject* hit = HitTest(root_, x, y);
  return hit ? hit : &root_;
}
