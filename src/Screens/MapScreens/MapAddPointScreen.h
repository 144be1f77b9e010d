#pragma once
// Screens 189 "Add Point" and 190 "Add Absolute Point": one screen registered twice. A new point
// of the current map gets its name, layer, code and comment, and its position from one of three
// sources: a point of the points list, a typed position (screen 89) or the map's current
// position. "Create" applies the add-point model, whose store step the opening command
// installed, and shows the map; a model without a usable position keeps the screen and says so.

#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/AddPointModel.h"

class CKP4AdvancedRadioButtonControl;
class CKP4LabelControl;

class MapAddPointScreen : public BaseScreenWithModel<SCREEN_MODEL::AddPointModel> {
 public:
  static constexpr int kScreenId = 189;
  static constexpr int kAbsoluteScreenId = 190;
  static constexpr int kCodeScreenId = 31;
  static constexpr int kMapScreenId = 203;

  explicit MapAddPointScreen(const ScreenCreateArgs& args);

  // The source buttons in the order FromList, TypeIN, FromCurMap.
  CKP4AdvancedRadioButtonControl* GetSourceButton(int index) const { return sources_[index]; }
  CKP4LabelControl* GetPositionLabel() const { return positionLabel_; }
  const std::string& GetNameSetting() const { return nameSetting_; }
  // The run-time setting of the position's source, whose items the source buttons are.
  const std::string& GetSourceSetting() const { return sourceSetting_; }

 private:
  CKP4AdvancedRadioButtonControl* AddSource(const wchar_t* caption, const wchar_t* source, const CGUICommandPtr& then);

  std::string nameSetting_;
  std::string commentSetting_;
  std::string positionSetting_;
  std::string sourceSetting_;
  CKP4AdvancedRadioButtonControl* sources_[3] = {nullptr, nullptr, nullptr};
  CKP4LabelControl* positionLabel_ = nullptr;
};
