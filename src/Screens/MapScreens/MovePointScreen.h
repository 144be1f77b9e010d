#pragma once
// Screen 197: the shift of the point on the edit point screen, as north, east and up or as
// horizontal distance, horizontal angle and vertical angle; the move-point model keeps the two
// forms in step. "Move" applies the model, which hands the shift to the edit point model, and
// goes back; "Cancel" drops the edits.

#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/MovePointModel.h"

class MovePointScreen : public BaseScreenWithModel<SCREEN_MODEL::MovePointModel> {
 public:
  static constexpr int kScreenId = 197;

  explicit MovePointScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }

  // The ids of the six settings the rows edit: north, hor. angle, east, hor. distance, up,
  // vert. angle (the order of the rows).
  const std::vector<std::string>& GetSettingIds() const { return settings_; }

 private:
  std::vector<std::string> settings_;
};
