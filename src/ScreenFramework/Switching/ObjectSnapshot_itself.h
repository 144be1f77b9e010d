#pragma once
// Moves the screen object itself: every step changes the object's position, so the screen with
// all its controls is drawn live. Without an attached object the setters do nothing and the
// getters read zero.

#include "ScreenFramework/Switching/ObjectSnapshotRenderer.h"

class ObjectSnapshot_itself : public ObjectSnapshotRenderer {
 public:
  int GetKind() const override { return kItself; }
  void SetRect(const CGUIRect& rect) override;
  void SetX(const eC_Value& x) override;
  void SetY(const eC_Value& y) override;
  CGUIRect GetRect() const override;
  eC_Value GetX() const override;
  eC_Value GetY() const override;
};
