#pragma once
// "Azimuth Compass": the device heading in whole degrees, "---°" while none is known.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

// Halves go up: 359.6 gives "360°", 0.4 "0°", 12.5 "13°".
std::wstring AzimuthText(double heading);

class CKP4AzimuthCompassControl : public CKP4BaseActionScreenControl {
 public:
  // Its lower part reaches over the right end of the position line, which stops short of it.
  static constexpr eC_Value kWidth = 132, kHeight = 40;

  CKP4AzimuthCompassControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                            const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* label_;
};

}  // namespace ActionScreen
