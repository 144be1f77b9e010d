#pragma once
// "Epoch Number" / "Epoch Number - Short": the epochs the running survey has taken (a single
// space without a survey), with the icon of the survey type; red behind it while surveying.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CKP4Image;

namespace ActionScreen {

class CKP4EpochNumberControl : public CKP4BaseActionScreenControl {
 public:
  CKP4EpochNumberControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                         const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* number_;
  CKP4Image* icon_;
};

// The survey type's icon; 0 for a type without one.
int SurveyTypeIcon(int type);

}  // namespace ActionScreen
