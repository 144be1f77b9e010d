#pragma once
// A step button of the icon slider: a plain icon button that automatic tests can find and tap by
// the identifier its screen gives it.

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Wrappers/KitControls.h"

class SliderStepButton : public CKP4IconButton, public AutoTests::AutoTestIdentifiableBase {
 public:
  using CKP4IconButton::CKP4IconButton;
};
