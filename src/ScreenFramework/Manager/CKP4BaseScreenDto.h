#pragma once
// The state a screen leaves behind when the user goes elsewhere, kept by the screen manager per
// screen id and handed back when the screen is shown again. Polymorphic, so screens derive
// their own records.

#include <memory>

#include "GuiKit/Core/KitTypes.h"

class CKP4BaseScreenDto {
 public:
  virtual ~CKP4BaseScreenDto() = default;
  // The kit object id of the control that had the focus; 0 when none.
  ObjectHandle_t focusedObjectId = 0;
};

using CKP4BaseScreenDtoPtr = std::shared_ptr<CKP4BaseScreenDto>;
