#pragma once
// Screen 222 "PowerQX Manager": the power lines and back LEDs as the QX power board reports them;
// only "UHF" and "GSM + GPRS" can be changed here, the rest is shown greyed out. "Tuning MCU" opens
// 223.

#include <vector>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Receiver/PowerManagementModel.h"

class CKP4CheckBoxControl;

class PowerQXManagementScreen : public BaseScreenWithModel<SCREEN_MODEL::PowerQXManagementModel> {
 public:
  static constexpr int kScreenId = 222;
  static constexpr int kTuningMcuScreenId = 223;

  explicit PowerQXManagementScreen(const ScreenCreateArgs& args);

  // The eight lines, then the four back LEDs.
  const std::vector<CKP4CheckBoxControl*>& GetBoxes() const { return boxes_; }

 private:
  std::vector<CKP4CheckBoxControl*> boxes_;
};
