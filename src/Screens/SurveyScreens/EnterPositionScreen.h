#pragma once
// Screen 89: a position typed as three coordinates along the axes of the enter-position model's
// coordinate system (X/Y/Z, latitude/longitude/altitude, north/east/height, x/y/u). Each row is
// a run-time setting mirroring one of the model's properties; "Apply" hands the position to the
// model, "Cancel" leaves it unapplied.

#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"

class CKP4LabelControl;
class CKP4ValueButtonControl;

class EnterPositionScreen : public BaseScreenWithModel<SCREEN_MODEL::EnterPositionModel> {
 public:
  static constexpr int kScreenId = 89;

  explicit EnterPositionScreen(const ScreenCreateArgs& args);

  const std::vector<std::string>& GetRowSettings() const { return settings_; }
  const std::vector<CKP4ValueButtonControl*>& GetRows() const { return rows_; }
  CKP4LabelControl* GetSystemLabel() const { return system_; }

 private:
  std::vector<std::string> settings_;
  std::vector<CKP4ValueButtonControl*> rows_;
  CKP4LabelControl* system_ = nullptr;
};
