#pragma once
// A panel button that draws its icon fitted into its square, so the column of eight fits the
// screen whatever the icons' own size.

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Wrappers/KitControls.h"

// The automation knows it by the identifier its panel gives it.
class GuidancePanelButton : public CKP4IconButton, public AutoTests::AutoTestIdentifiableBase {
 public:
  using CKP4IconButton::CKP4IconButton;
  bool DoDraw() override;

  static constexpr float kIconInset = 3;
};
