#pragma once
// "Title": what the current survey measures (point, parcel, trajectory, stake target ...) in the
// status bar while the action screen is shown, on the centre line alone or on the up and down
// lines; greyed out while a survey is active. The action screen makes it and hands it to the
// status bar, which owns it from then on.

#include <string>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

struct TitleTexts {
  std::wstring up = L" ", centre = L" ", down = L" ";
};
// The three lines for the current survey action.
TitleTexts MakeTitleTexts();

class CKP4TitleControl : public CKP4BaseActionScreenControl {
 public:
  static constexpr eC_Value kX = 252, kY = 4;
  CKP4TitleControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* up_;
  CKP4LabelControl* centre_;
  CKP4LabelControl* down_;
};

}  // namespace ActionScreen
