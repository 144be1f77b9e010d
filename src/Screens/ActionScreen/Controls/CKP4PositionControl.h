#pragma once
// "Position": the receiver's latitude, longitude and height in one line along the bottom of the
// screen ("?" in place of the digits while the board gives no position, "-" without a board).
// Takes no input; the registry keeps it greyed.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

class CKP4PositionControl : public CKP4BaseActionScreenControl {
 public:
  CKP4PositionControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                      const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  CKP4LabelControl* GetLabel() const { return label_; }

  // The line ends where "Azimuth Compass" (594, 440) begins: its text ends near x 488, and the
  // 600 px strip ran on under the compass tile, which covered the strip's right end.
  static constexpr eC_Value kWidth = 594 - 96, kHeight = 18;

 private:
  CKP4LabelControl* label_;
};

}  // namespace ActionScreen
