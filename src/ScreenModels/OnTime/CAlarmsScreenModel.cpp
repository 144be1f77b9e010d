/*
 * Builds the alarm manager on the program's on-time clock, with MakeAlarmReminder to make the
 * reminders.
 */
#include "ScreenModels/OnTime/CAlarmsScreenModel.h"

#include "OnTime/ProgramOnTimeClock.h"
#include "ScreenModels/OnTime/AlarmReminders.h"

namespace SCREEN_MODEL {

CAlarmsScreenModel::CAlarmsScreenModel()
    : manager_(ProgramOnTimeClock(), &MakeAlarmReminder) {}

}  // namespace SCREEN_MODEL
