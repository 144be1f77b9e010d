/*
 * Builds the alarms model's manager from the on-time clock and the function that makes reminder
 * commands.
 */
#include "Screens/OnTimeScreens/Models/CAlarmsScreenModel.h"

#include "OnTime/ProgramOnTimeClock.h"
#include "Screens/OnTimeScreens/Reminder/CKP4AlarmsMessageImplementer.h"

namespace SCREEN_MODEL {

CAlarmsScreenModel::CAlarmsScreenModel()
    : manager_(ProgramOnTimeClock(), &CKP4AlarmsMessageImplementer::MakeReminderCommand) {}

}  // namespace SCREEN_MODEL
