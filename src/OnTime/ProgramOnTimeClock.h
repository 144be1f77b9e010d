#pragma once
// The program's clock for the on-time check: the time that the user's time type selects (local,
// UTC or the receiver's), with no answer while that time is invalid (the receiver chosen and no
// epoch yet).

#include "OnTime/OnTimeClock.h"

std::optional<OnTimeNow> ReadProgramOnTimeClock();
OnTimeClock ProgramOnTimeClock();
