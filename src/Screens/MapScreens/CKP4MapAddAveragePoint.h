#pragma once
// Screen 188 "Average Point": a new point at a position computed beforehand (the mean that
// "A Single Point" of screen 193 leaves in the memory storage's shared coordinate record). The
// user names it, picks layer, code and comment, sees the position and creates it; the point is
// stored at the position shown.

#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/AddPointModel.h"

class CKP4LabelControl;

class CKP4MapAddAveragePoint : public BaseScreenWithModel<SCREEN_MODEL::AddPointModel> {
 public:
  static constexpr int kScreenId = 188;
  static constexpr int kCodeScreenId = 31;
  static constexpr int kMapScreenId = 203;

  explicit CKP4MapAddAveragePoint(const ScreenCreateArgs& args);

  CKP4LabelControl* GetPositionLabel() const { return positionLabel_; }
  const std::string& GetNameSetting() const { return nameSetting_; }
  // Stores the model's point into the survey layer of the current map and selects it there.
  static bool StoreAveragePoint(SCREEN_MODEL::AddPointModel& model);

 private:
  std::string nameSetting_;
  CKP4LabelControl* positionLabel_ = nullptr;
};
