#pragma once
// "Delay": the seconds left of a delayed survey start ("Delay" / "Seconds") or of a fixed base's
// reference step ("Computing" / "Base"), large over the middle of the screen; blank while the
// delay is idle. Always greyed, no input of its own, no background. 180 x 180.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

class CKP4DelayControl : public CKP4BaseActionScreenControl {
 public:
  CKP4DelayControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* top_;
  CKP4LabelControl* counter_;
  CKP4LabelControl* bottom_;
};

}  // namespace ActionScreen
