#pragma once
// Screen 272 "Duration": a measurement runs until it is stopped or for a set length; its delay
// and the automatic repeat. The "Accuracy" type is not offered here.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4AdvancedRadioButtonControl;

class CKP4DurationScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 272;

  explicit CKP4DurationScreen(const ScreenCreateArgs& args);

  CKP4AdvancedRadioButtonControl* GetManualChoice() const { return manual_; }
  CKP4AdvancedRadioButtonControl* GetTimedChoice() const { return timed_; }

 private:
  CKP4AdvancedRadioButtonControl* manual_ = nullptr;
  CKP4AdvancedRadioButtonControl* timed_ = nullptr;
};
