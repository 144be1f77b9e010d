#include "ScreenModel/OnTime/CScheduleScreenModel.h"

#include "OnTime/ProgramOnTimeClock.h"

namespace SCREEN_MODEL {

CScheduleScreenModel::CScheduleScreenModel() : manager_(ProgramOnTimeClock()) {}

}  // namespace SCREEN_MODEL
