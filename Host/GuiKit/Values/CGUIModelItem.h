#pragma once
// An item of a table model. The program's items derive from it and make their own controls.

#include "GuiKit/Core/KitTypes.h"

class CGUICompositeObject;
class CGUIObject;

class CGUIModelItem {
 public:
  virtual ~CGUIModelItem() = default;
  // The control that shows the item; the kit makes none.
  virtual CGUIObject* CreateDefaultControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                           eC_Value width, eC_Value height) {
    return nullptr;
  }
};
