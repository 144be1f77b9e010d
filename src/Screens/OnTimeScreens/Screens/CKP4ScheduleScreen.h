#pragma once
// Screen 291 "Schedule": the five schedules, one row each (switch, time, days, action). Leaving it
// rereads the schedules, so the edits take effect at once.

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/OnTime/CScheduleScreenModel.h"
#include "Screens/OnTimeScreens/Screens/CKP4BaseOnTimeScreen.h"

class CKP4ScheduleScreen : public BaseScreenWithModel<SCREEN_MODEL::CScheduleScreenModel, CKP4BaseOnTimeScreen> {
 public:
  static constexpr int kScreenId = 291;

  explicit CKP4ScheduleScreen(const ScreenCreateArgs& args);
  ~CKP4ScheduleScreen() override;
};
