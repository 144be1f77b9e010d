/*
 * Builds the schedule model's manager from the on-time clock alone, without a reminder function.
 */
#include "Screens/OnTimeScreens/Models/CScheduleScreenModel.h"

#include "Screens/OnTimeScreens/Engine/ProgramOnTimeClock.h"

namespace SCREEN_MODEL {

CScheduleScreenModel::CScheduleScreenModel() : manager_(ProgramOnTimeClock()) {}

}  // namespace SCREEN_MODEL
