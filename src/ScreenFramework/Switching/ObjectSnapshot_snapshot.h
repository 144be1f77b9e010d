#pragma once
// Renders the screen once into the kit's off-screen bitmap of the composite when it is attached
// and makes the screen draw that bitmap instead of its control tree; the steps then move only
// the bitmap (its drawing position), the object stays where it is. Detach returns the object to
// live drawing and keeps the bitmap for the next slide. An object that is no composite is moved
// by rectangle only (nothing is rendered).

#include "ScreenFramework/Switching/ObjectSnapshotRenderer.h"

class CGUICompositeObject;

class ObjectSnapshot_snapshot : public ObjectSnapshotRenderer {
 public:
  void Attach(CGUIObject* object) override;
  void Detach() override;
  int GetKind() const override { return kSnapshot; }
  void SetRect(const CGUIRect& rect) override;
  void SetX(const eC_Value& x) override;
  void SetY(const eC_Value& y) override;
  CGUIRect GetRect() const override { return rect_; }
  eC_Value GetX() const override { return rect_.x1; }
  eC_Value GetY() const override { return rect_.y1; }

 private:
  CGUICompositeObject* Composite() const;
  // Gives the object's bitmap the rectangle's top-left corner as its drawing position.
  void PlaceBitmap();

  CGUIRect rect_;
};
