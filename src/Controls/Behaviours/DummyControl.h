#pragma once
// Invisible controls: DummyControl only occupies an area; LockerPlain greys out what lies under
// it with a half-transparent white layer (the message box puts one under itself).

#include "GuiKit/Object/CGUIObject.h"

class DummyControl : public CGUIObject {
 public:
  DummyControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
               ObjectHandle_t id = NO_HANDLE)
      : CGUIObject(parent, x, y, width, height, id) {}
  bool IsCompositeObject() const override { return false; }
};

class LockerPlain : public DummyControl {
 public:
  using DummyControl::DummyControl;
  // White at opacity 128 over the object's absolute rectangle.
  bool DoDraw() override;
};
