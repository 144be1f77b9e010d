#pragma once
// "SurveyState": whether the survey records interference (spectrum) data, photos and voice
// notes, as three icons, each enabled or disabled by its setting. 95 x 84.

#include <string>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CKP4Image;

namespace ActionScreen {

class CKP4SurveyStateControl : public CKP4BaseActionScreenControl {
 public:
  CKP4SurveyStateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                         const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  struct Item {
    CKP4Image* icon;
    int on, off;
    std::string state;
  };
  // Shows the item's image for `on`; true when it changed.
  static bool Show(Item& item, bool on);

  Item interference_, microphone_, camera_;
};

}  // namespace ActionScreen
