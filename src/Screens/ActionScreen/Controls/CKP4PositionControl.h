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

  // The strip runs on under "Azimuth Compass" (594, 440), which is made after it and so drawn
  // over its right end; the left-aligned text ends well before it.
  static constexpr eC_Value kWidth = 600, kHeight = 18;

 private:
  CKP4LabelControl* label_;
};

}  // namespace ActionScreen
