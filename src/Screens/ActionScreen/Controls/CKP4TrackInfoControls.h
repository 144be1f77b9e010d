#pragma once
// The result tiles of two survey types: "Trajectory" (distance travelled and velocity of a
// trajectory) and "STAKELINE" (distance to the stake line and along it, DTL and DAL).

#include <string>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace SURVEY {
class CSurveyStakeLine;
}

namespace ActionScreen {

class CKP4TrajectoryControl : public CKP4BaseActionScreenControl {
 public:
  CKP4TrajectoryControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                        const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* label_;
  std::string distance_, distanceUnit_, velocity_, velocityUnit_;
};

// Values longer than 8 characters take the small-font layout.
bool StakeLineNeedsSmallLayout(const std::wstring& dtl, const std::wstring& dal);

class CKP4StakeLineInfoOutControl : public CKP4BaseActionScreenControl {
 public:
  CKP4StakeLineInfoOutControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                              const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  void HideShortLayout(bool hidden);
  void HideLongLayout(bool hidden);
  bool SmallLayoutShown() const;

 private:
  // Caption DTL, caption DAL, value DTL, value DAL, unit DTL, unit DAL.
  struct Layout {
    CKP4LabelControl* labels[6];
  };
  static void SetHidden(Layout& layout, bool hidden);

  Layout small_;
  Layout large_;
  std::string dtl_, dal_, dtlUnit_, dalUnit_;
};

}  // namespace ActionScreen
