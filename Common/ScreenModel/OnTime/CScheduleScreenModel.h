#pragma once
// The model behind the schedule screen; it owns the schedule manager, which runs from the
// model's creation at start-up on the program's clock.

#include "OnTime/CKP4ScheduleManager.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class CScheduleScreenModel : public BaseScreenModel {
 public:
  CScheduleScreenModel();
  CKP4ScheduleManager& GetManager() { return manager_; }

 private:
  CKP4ScheduleManager manager_;
};

}  // namespace SCREEN_MODEL
