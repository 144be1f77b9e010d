#pragma once
// Screen 188 "Average Point": a new point at a position computed beforehand (the mean that
// "A Single Point" of screen 193 leaves in the memory storage's shared coordinate record). The
// user names it, picks layer, code and comment, sees the position and creates it. "Create" adds the
// point through the map controller as the add-point command does, but from the shared record, so
// it is stored at the position shown; the user's choice of point source is not touched.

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
  const std::string& GetCommentSetting() const { return commentSetting_; }

 private:
  std::string nameSetting_;
  std::string commentSetting_;
  CKP4LabelControl* positionLabel_ = nullptr;
};
