// Focus requests and focus notifications of kit objects.

#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUICompositeObject.h"

// The disabled and greyed-out flags are read on this object alone, while IsShown also checks its
// ancestors.
bool CGUIObject::CanTakeFocus() const { return focussable_ && !grayedOut_ && !disabled_ && IsShown(); }

// The answer is read back from CGUIFocus after the request, so true means this object holds the
// focus at that moment.
bool CGUIObject::RequestFocus() {
  if (!CanTakeFocus()) return false;
  CGUIFocus::SetFocussedObject(this);
  return HasFocus();
}

bool CGUIObject::FocusFirst() { return RequestFocus(); }

bool CGUIObject::HasFocus() const { return CGUIFocus::GetFocussedObject() == this; }

bool CGUIObject::ContainsFocus() const {
  const CGUIObject* focused = CGUIFocus::GetFocussedObject();
  return focused && (focused == this || focused->IsDescendantOf(this));
}

void CGUIObject::GetFocus() {
  if (parent_) parent_->GetFocus();
}

void CGUIObject::LoseFocus(CGUIObject* next) {
  if (parent_) parent_->LoseFocus(next);
}

// A focussable composite answers for itself, and its children are not tried even when its own
// request fails. Otherwise the search runs depth first in list order and stops at the first object
// that takes the focus.
bool CGUICompositeObject::FocusFirst() {
  if (IsFocussable()) return RequestFocus();
  if (!IsShown() || IsGrayedOut() || IsDisabled()) return false;
  for (CGUIObject* child : children_) {
    if (child->FocusFirst()) return true;
  }
  return false;
}

// Hands the call down through the child composite that has the focus strictly inside it. Where
// there is no such child, the answer is false and the focus stays put.
bool CGUICompositeObject::MoveFocusInDirection(CGUIDirection_t direction) {
  for (CGUIObject* child : children_) {
    if (child->IsCompositeObject() && child->ContainsFocus() && child != CGUIFocus::GetFocussedObject()) {
      return static_cast<CGUICompositeObject*>(child)->MoveFocusInDirection(direction);
    }
  }
  return false;
}
