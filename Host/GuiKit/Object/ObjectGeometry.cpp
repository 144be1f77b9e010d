// Position, size, alignment and invalidation of kit objects.

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Object/CGUICompositeObject.h"

// Positions are relative to the parent, so the sum runs up to the root: x 5 in a parent at 10
// inside a root at 100 gives 115.
eC_Value CGUIObject::GetAbsXPos() const { return parent_ ? parent_->GetAbsXPos() + x_ : x_; }

eC_Value CGUIObject::GetAbsYPos() const { return parent_ ? parent_->GetAbsYPos() + y_ : y_; }

CGUIRect CGUIObject::GetAbsRect() const {
  eC_Value x = GetAbsXPos();
  eC_Value y = GetAbsYPos();
  return {x, y, x + width_, y + height_};
}

// Each setter invalidates the old and the new area, so a move leaves no trace behind.
void CGUIObject::SetXPos(eC_Value x) {
  if (x == x_) return;
  // The area is computed from the current x_, so this call has to come before the assignment and
  // the second one after it.
  InvalidateArea();
  x_ = x;
  InvalidateArea();
}

void CGUIObject::SetYPos(eC_Value y) {
  if (y == y_) return;
  InvalidateArea();
  y_ = y;
  InvalidateArea();
}

void CGUIObject::SetWidth(eC_Value width) {
  if (width == width_) return;
  InvalidateArea();
  width_ = width;
  InvalidateArea();
}

void CGUIObject::SetHeight(eC_Value height) {
  if (height == height_) return;
  InvalidateArea();
  height_ = height;
  InvalidateArea();
}

// Going through the setters keeps the invalidation of old and new areas; edges that do not change
// cost nothing.
void CGUIObject::SetRelRect(const CGUIRect& rect) {
  SetXPos(rect.x1);
  SetYPos(rect.y1);
  SetWidth(rect.GetWidth());
  SetHeight(rect.GetHeight());
}

void CGUIObject::AlignToParentLeft() { SetXPos(0); }

void CGUIObject::AlignToParentRight() {
  // A width of 50 in a parent 200 wide gives x = 150. The position is computed once, and SetWidth
  // does not align again.
  if (parent_) SetXPos(parent_->GetWidth() - width_);
}

void CGUIObject::AlignToParentTop() { SetYPos(0); }

void CGUIObject::AlignToParentBottom() {
  if (parent_) SetYPos(parent_->GetHeight() - height_);
}

void CGUIObject::InvalidateArea() { InvalidateArea(GetAbsRect()); }

void CGUIObject::InvalidateArea(const CGUIRect& absRect) {
  // Without a graphics wrapper nothing is marked for redraw, so geometry can be set before one
  // exists.
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->InvalidateRect(absRect);
}
