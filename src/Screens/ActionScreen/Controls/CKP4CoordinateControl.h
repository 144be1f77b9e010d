#pragma once
// The result slot's "Coordinate" (the current action's coordinate in the survey layer's system,
// three right-aligned lines; a single space each while there is none) and "Empty Coordinate"
// (blank). 202 x 84 each.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

class CKP4CoordinateControl : public CKP4BaseActionScreenControl {
 public:
  CKP4CoordinateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                        const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* lines_[3];
};

class CKP4EmptyCoordinateControl : public CKP4BaseActionScreenControl {
 public:
  CKP4EmptyCoordinateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                             const StylesGen::IControlTemplates& templates);
  void Update() override {}
};

}  // namespace ActionScreen
