#include "OnTime/ProgramOnTimeClock.h"

#include <exception>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "Core/Time/TimeSource.h"

std::optional<OnTimeNow> ReadProgramOnTimeClock() {
  SYSTEMTIME now{};
  GetCurrentTime(now);
  if (!IsValidTime(now)) return std::nullopt;
  OnTimeNow result;
  result.hour = now.wHour;
  result.minute = now.wMinute;
  // The weekday follows from the date: a receiver's epoch time need not carry one.
  try {
    result.dayOfWeek = boost::gregorian::date(now.wYear, now.wMonth, now.wDay).day_of_week().as_number();
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return result;
}

OnTimeClock ProgramOnTimeClock() { return &ReadProgramOnTimeClock; }
