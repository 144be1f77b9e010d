#pragma once
// Screen 173, "Points to Show": the filter of the object lists. Scope (the two captions the
// opening list gave), the ten layers, the four additive code filters when the list offers them,
// the sort order and the object type. Every control writes to the filter model at once, so
// "Back" keeps what was chosen; the layer choice goes back to the map when the screen is left.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Map/ShapesFilterModel.h"

class CKP4ButtonControl;
class CKP4CheckBoxControl;
class CKP4RadioButtonControl;
class CKP4ValueButtonControl;
class CKP4LabelControl;

namespace FilterScreens {

class ShapesFilterScreen : public BaseScreenWithModel<SCREEN_MODEL::ShapesFilterModel> {
 public:
  static constexpr int kScreenId = 173;
  static constexpr int kCodeFilterScreenId = 32;

  explicit ShapesFilterScreen(const ScreenCreateArgs& args);

  // The title the opening list set.
  eC_String GetTitle() const override;

  CKP4RadioButtonControl* GetFirstRadio() const { return firstRadio_; }
  CKP4ButtonControl* GetCodeFilterButton(int index) const { return codeFilters_[index]; }
  CKP4LabelControl* GetCodeFiltersLabel() const { return codeFiltersLabel_; }
  CKP4ValueButtonControl* GetObjectButton() const { return object_; }

 private:
  CKP4RadioButtonControl* firstRadio_ = nullptr;
  CKP4LabelControl* codeFiltersLabel_ = nullptr;
  CKP4ButtonControl* codeFilters_[4] = {nullptr, nullptr, nullptr, nullptr};
  CKP4ValueButtonControl* object_ = nullptr;
};

}  // namespace FilterScreens
