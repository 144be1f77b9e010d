#pragma once
// The model behind the alarms screen; it owns the alarms manager, so the alarms run from the
// model's creation at start-up whether or not the screen was ever opened. The manager reads the
// program's clock and shows due reminders in the reminder box the screens install
// (AlarmReminders.h).

#include "OnTime/CKP4AlarmsManager.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class CAlarmsScreenModel : public BaseScreenModel {
 public:
  CAlarmsScreenModel();
  CKP4AlarmsManager& GetManager() { return manager_; }

 private:
  CKP4AlarmsManager manager_;
};

}  // namespace SCREEN_MODEL
