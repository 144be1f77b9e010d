#pragma once
// The result slot's "NEU" (during a stake-out: north, east and up from the position to the
// target, in large figures, or in small ones when a value text has 10 characters or more) and
// "Parcel Result" (the closed parcel's area and perimeter the screen keeps in its model).
// 202 x 84 each.

#include <string>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

class CKP4NEUControl2 : public CKP4BaseActionScreenControl {
 public:
  CKP4NEUControl2(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  bool IsLargeSetShown() const;

 private:
  struct Set {
    CKP4LabelControl* captions[3];
    CKP4LabelControl* values[3];
    CKP4LabelControl* units[3];
  };
  void MakeSet(Set& set, eC_Value valueX, eC_Value valueWidth, const StylesGen::StyleGroup& caption,
               const StylesGen::StyleGroup& value, const StylesGen::StyleGroup& unit);
  static void ShowSet(Set& set, bool shown);

  Set small_, large_;
  std::wstring values_[3], units_[3];
};

class CKP4ParcelResultControl : public CKP4BaseActionScreenControl {
 public:
  CKP4ParcelResultControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                          const StylesGen::IControlTemplates& templates);
  void Update() override;
  AutoTests::PropertyMap GetAutoTestProperties() const override;

 private:
  CKP4LabelControl* label_;
};

}  // namespace ActionScreen
