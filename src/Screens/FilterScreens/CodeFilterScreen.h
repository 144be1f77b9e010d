#pragma once
// Screen 32, "Code Filter": one code filter of the filter model (the one chosen on "Points to
// Show"): conditions and values for the code's name, number, category and description, and
// seven attribute rows. A value whose condition is "OFF", and an attribute without a name, are
// greyed out; the screen is built anew each time it is shown, after an editor returns.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Map/ShapesFilterModel.h"

class CKP4ButtonControl;
class CKP4ValueButtonControl;

namespace FilterScreens {

class CodeFilterScreen : public BaseScreenWithModel<SCREEN_MODEL::ShapesFilterModel> {
 public:
  static constexpr int kScreenId = 32;
  static constexpr const wchar_t* kOff = L"OFF";
  static constexpr const wchar_t* kEmpty = L"< E M P T Y >";

  explicit CodeFilterScreen(const ScreenCreateArgs& args);

  int GetCodeFilterIndex() const { return index_; }
  // Code, Number, Category, Description.
  CKP4ValueButtonControl* GetValueButton(int field) const { return values_[field]; }
  CKP4ButtonControl* GetAttributeName(int row) const { return attributeNames_[row]; }
  CKP4ValueButtonControl* GetAttributeCondition(int row) const { return attributeConditions_[row]; }
  CKP4ButtonControl* GetAttributeValue(int row) const { return attributeValues_[row]; }

 private:
  int index_ = 0;
  CKP4ValueButtonControl* values_[4] = {nullptr, nullptr, nullptr, nullptr};
  CKP4ButtonControl* attributeNames_[7] = {};
  CKP4ValueButtonControl* attributeConditions_[7] = {};
  CKP4ButtonControl* attributeValues_[7] = {};
};

}  // namespace FilterScreens
