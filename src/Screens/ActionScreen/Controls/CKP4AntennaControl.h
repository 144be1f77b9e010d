#pragma once
// "Antenna": how the receiver is held (hand, monopod, tripod, each with or without start and stop
// by tilt, or an external antenna), the elevation mask and the measured antenna height.

#include <string>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CKP4Image;

namespace ActionScreen {

class CKP4AntennaControl : public CKP4BaseActionScreenControl {
 public:
  CKP4AntennaControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* mask_;
  CKP4Image* icon_;
  CKP4LabelControl* height_;
  std::string holdType_;
};

// The height as the tile shows it: three decimals rounded half up, "N/A" for no number. A
// negative height keeps its sign and one of more than two integer digits shows "--", so a wrong
// height is never shown as a plausible one.
std::wstring FormatAntennaHeight(double metres);

}  // namespace ActionScreen
