/*
 * Passes each call straight to the attached object and keeps no copy of the position, so the
 * getters read back whatever the object holds now, even if something else moved it.
 */
#include "ScreenFramework/Switching/ObjectSnapshot_itself.h"

#include "GuiKit/Object/CGUIObject.h"

void ObjectSnapshot_itself::SetRect(const CGUIRect& rect) {
  CGUIObject* object = GetObject();
  if (!object) return;
  object->SetXPos(rect.x1);
  object->SetYPos(rect.y1);
  // The rectangle gives corners and the object takes a size: x1 = 10 and x2 = 110 make a width of
  // 100.
  object->SetWidth(rect.x2 - rect.x1);
  object->SetHeight(rect.y2 - rect.y1);
}

void ObjectSnapshot_itself::SetX(const eC_Value& x) {
  if (CGUIObject* object = GetObject()) object->SetXPos(x);
}

void ObjectSnapshot_itself::SetY(const eC_Value& y) {
  if (CGUIObject* object = GetObject()) object->SetYPos(y);
}

CGUIRect ObjectSnapshot_itself::GetRect() const {
  const CGUIObject* object = GetObject();
  return object ? object->GetRelRect() : CGUIRect();
}

eC_Value ObjectSnapshot_itself::GetX() const {
  const CGUIObject* object = GetObject();
  return object ? object->GetRelXPos() : eC_Value(0);
}

eC_Value ObjectSnapshot_itself::GetY() const {
  const CGUIObject* object = GetObject();
  return object ? object->GetRelYPos() : eC_Value(0);
}
