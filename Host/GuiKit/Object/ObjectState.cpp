// Interaction states, deep setters and the behaviour slot.

#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUICompositeObject.h"

// One hidden ancestor is enough to hide the object, whatever its own flag says.
bool CGUIObject::IsShown() const {
  for (const CGUIObject* o = this; o; o = o->parent_) {
    if (o->invisible_) return false;
  }
  return true;
}

void CGUIObject::SetInvisible(bool invisible) {
  if (invisible == invisible_) return;
  // Hiding and showing leave the rectangle as it is, so one invalidation covers both directions.
  InvalidateArea();
  invisible_ = invisible;
  DropFocusIfUnavailable();
}

void CGUIObject::SetGrayedOut(bool grayedOut) {
  if (grayedOut == grayedOut_) return;
  grayedOut_ = grayedOut;
  InvalidateArea();
  DropFocusIfUnavailable();
}

void CGUIObject::SetDisabled(bool disabled) {
  if (disabled == disabled_) return;
  disabled_ = disabled;
  DropFocusIfUnavailable();
}

// A hidden, greyed-out or disabled object cannot keep the focus; neither can anything inside a
// hidden one.
void CGUIObject::DropFocusIfUnavailable() {
  CGUIObject* focused = CGUIFocus::GetFocussedObject();
  if (!focused || !(focused == this || focused->IsDescendantOf(this))) return;
  // CanTakeFocus is asked of the focussed object, not of this one. Hiding a composite therefore
  // takes the focus from a child inside it, but disabling or greying out only the composite does
  // not.
  if (!focused->CanTakeFocus()) CGUIFocus::SetFocussedObject(nullptr);
}

// Takes ownership of the behaviour; null just removes the current one.
void CGUIObject::SetBehaviour(CGUIBehaviour* behaviour) {
  // Resetting the owning pointer to the object it already holds would delete that object and leave
  // the slot dangling.
  if (behaviour == behaviour_.get()) return;
  // The old decorator is detached while it still exists, because the reset below deletes it.
  if (auto* old = dynamic_cast<CGUIBehaviourDecorator*>(behaviour_.get())) old->SetAssociatedObject(nullptr);
  behaviour_.reset(behaviour);
  if (auto* decorator = dynamic_cast<CGUIBehaviourDecorator*>(behaviour))
    decorator->SetAssociatedObject(this);
}

// Writes the flag of every object in the subtree, so individual settings are lost: a child hidden
// on its own before a deep hide is visible after the deep show that follows.
void CGUICompositeObject::SetInvisibleDeep(bool invisible) {
  SetInvisible(invisible);
  for (CGUIObject* child : children_) {
    if (child->IsCompositeObject()) {
      static_cast<CGUICompositeObject*>(child)->SetInvisibleDeep(invisible);
    } else {
      child->SetInvisible(invisible);
    }
  }
}

// Each object gets its own flag because CanTakeFocus does not look at a parent's. A focussed
// descendant loses the focus when the walk reaches it.
void CGUICompositeObject::SetDisabledDeep(bool disabled) {
  SetDisabled(disabled);
  for (CGUIObject* child : children_) {
    if (child->IsCompositeObject()) {
      static_cast<CGUICompositeObject*>(child)->SetDisabledDeep(disabled);
    } else {
      child->SetDisabled(disabled);
    }
  }
}

// Descendants keep no memory of their earlier state, so a deep reset also clears the flag on a
// child that was greyed out by itself.
void CGUICompositeObject::SetGrayedOutDeep(bool grayedOut) {
  SetGrayedOut(grayedOut);
  for (CGUIObject* child : children_) {
    if (child->IsCompositeObject()) {
      static_cast<CGUICompositeObject*>(child)->SetGrayedOutDeep(grayedOut);
    } else {
      child->SetGrayedOut(grayedOut);
    }
  }
}

void CGUICompositeObject::SetClickThroughDeep(bool clickThrough) {
  SetClickThrough(clickThrough);
  for (CGUIObject* child : children_) {
    if (child->IsCompositeObject()) {
      static_cast<CGUICompositeObject*>(child)->SetClickThroughDeep(clickThrough);
    } else {
      child->SetClickThrough(clickThrough);
    }
  }
}
