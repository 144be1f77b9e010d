#pragma once
// Screen 285 "Alarms": the five alarms, one row each (switch, time, days, reminder text). Leaving
// it rereads the alarms, so the edits take effect at once.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/OnTime/CAlarmsScreenModel.h"
#include "Screens/OnTimeScreens/Screens/CKP4BaseOnTimeScreen.h"

class CKP4AlarmsScreen : public BaseScreenWithModel<SCREEN_MODEL::CAlarmsScreenModel, CKP4BaseOnTimeScreen> {
 public:
  static constexpr int kScreenId = 285;

  explicit CKP4AlarmsScreen(const ScreenCreateArgs& args);
  ~CKP4AlarmsScreen() override;
};
