#include "ScreenModel/OnTime/CAlarmsScreenModel.h"

#include "OnTime/ProgramOnTimeClock.h"
#include "ScreenModel/OnTime/AlarmReminders.h"

namespace SCREEN_MODEL {

CAlarmsScreenModel::CAlarmsScreenModel()
    : manager_(ProgramOnTimeClock(), &MakeAlarmReminder) {}

}  // namespace SCREEN_MODEL
