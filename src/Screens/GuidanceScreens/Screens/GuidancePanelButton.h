#pragma once
// A panel button that draws its icon fitted into its square, so the column of eight fits the
// screen whatever the icons' own size.

#include "Controls/Wrappers/KitControls.h"

class GuidancePanelButton : public CKP4IconButton {
 public:
  using CKP4IconButton::CKP4IconButton;
  bool DoDraw() override;

  static constexpr float kIconInset = 3;
};
