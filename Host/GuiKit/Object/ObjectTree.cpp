// Parent links, ids and lifetime of kit objects.

#include <algorithm>

#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "GuiKit/Timers/CGUITimer.h"

CGUIObject::CGUIObject(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                       ObjectHandle_t id)
    : id_(id), x_(x), y_(y), width_(width), height_(height) {
  // The object joins the end of the parent's list, so it is drawn after the siblings already
  // there.
  if (parent) parent->AddObject(this);
}

// Takes the object out of its parent's list, the timer's animation callbacks and the focus
// bookkeeping, so that these do not keep a pointer to it.
CGUIObject::~CGUIObject() {
  if (parent_) parent_->RemoveObject(this);
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  CGUIFocus::Forget(this);
}

void CGUIObject::SetParent(CGUICompositeObject* parent) {
  if (parent == parent_) return;
  if (parent) {
    // AddObject also detaches the object from its old parent, and leaves it there if the new
    // parent is refused.
    parent->AddObject(this);
    return;
  }
  // parent_ cannot be null here: the new parent is null and differs from it.
  parent_->RemoveObject(this);
}

CGUIObject* CGUIObject::GetRoot() {
  CGUIObject* object = this;
  while (object->parent_) object = object->parent_;
  return object;
}

bool CGUIObject::IsDescendantOf(const CGUIObject* ancestor) const {
  for (const CGUIObject* p = parent_; p; p = p->parent_) {
    if (p == ancestor) return true;
  }
  return false;
}

CGUICompositeObject::CGUICompositeObject(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                         eC_Value height, ObjectHandle_t id)
    : CGUIObject(parent, x, y, width, height, id) {
  // Composites start as not focussable, which lets FocusFirst search their children instead of
  // stopping at the container.
  SetFocussable(false);
}

CGUICompositeObject::~CGUICompositeObject() {
  // The children are owned and have to go while children_ still exists, since removing them
  // changes that list.
  DeleteAllChildren();
  FreeBitmap();
}

void CGUICompositeObject::AddObject(CGUIObject* object) {
  // Refusing an ancestor of this composite keeps the tree free of cycles, on which the walks along
  // parent_ would never end.
  if (!object || object == this || object->parent_ == this || IsDescendantOf(object)) return;
  // Leaving the old parent first keeps the object in one list only and invalidates its area at the
  // old absolute position.
  if (object->parent_) object->parent_->RemoveObject(object);
  children_.push_back(object);
  object->parent_ = this;
  // Needs the new parent link, from which the absolute position is computed.
  object->InvalidateArea();
}

void CGUICompositeObject::RemoveObject(CGUIObject* object) {
  if (!object || object->parent_ != this) return;
  // Has to run before parent_ is cleared, or the rectangle would lose the parent's offset.
  object->InvalidateArea();
  // The search finds the object because parent_ and membership in children_ are set and cleared
  // together.
  children_.erase(std::find(children_.begin(), children_.end(), object));
  object->parent_ = nullptr;
}

void CGUICompositeObject::DeleteAllChildren() {
  while (!children_.empty()) {
    CGUIObject* child = children_.back();
    // Unlinked before deletion, the child has no parent_ left, so its destructor does not call
    // RemoveObject again.
    RemoveObject(child);
    delete child;
  }
}

int CGUICompositeObject::GetChildIndex(const CGUIObject* child) const {
  auto it = std::find(children_.begin(), children_.end(), child);
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

// Searches depth first with the composite itself ahead of its children; if an id occurs twice, the
// first match in that order wins.
CGUIObject* CGUICompositeObject::GetObjectByID(ObjectHandle_t id) {
  if (GetID() == id) return this;
  for (CGUIObject* child : children_) {
    if (child->IsCompositeObject()) {
      if (CGUIObject* found = static_cast<CGUICompositeObject*>(child)->GetObjectByID(id)) return found;
    } else if (child->GetID() == id) {
      return child;
    }
  }
  return nullptr;
}

// The end of the list is drawn last and so lies on top of the siblings; the other children keep
// their order.
void CGUICompositeObject::BringToFront(CGUIObject* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  children_.push_back(child);
  child->InvalidateArea();
}

// Heights 20 and 30 with spacing 5 put the first three children at y 0, 25 and 60. Invisible
// children take up room too, and the composite's own height stays as it is.
void CGUICompositeObject::ArrangeChildrenVertically(eC_Value spacing) {
  eC_Value y = 0;
  for (CGUIObject* child : children_) {
    child->SetYPos(y);
    y += child->GetHeight() + spacing;
  }
}
