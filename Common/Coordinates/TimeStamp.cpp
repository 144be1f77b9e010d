/*
 * Takes the current time from the system clock and breaks stored seconds into local calendar
 * fields.
 */
#include "Coordinates/TimeStamp.h"

TimeStamp::TimeStamp() : seconds_(static_cast<std::int64_t>(std::time(nullptr))) {}

bool TimeStamp::ToLocalTime(std::tm& out) const {
  const std::time_t t = static_cast<std::time_t>(seconds_);
  return localtime_r(&t, &out) != nullptr;
}
