/*
 * Builds, compares and shifts time values held as seconds, with -1 as the mark for no valid time.
 */
#include "Orm/Core/TDateTime.h"

namespace uorm {

TDateTime TDateTime::FromSeconds(std::int64_t seconds) {
  TDateTime value;
  value.seconds = seconds;
  value.dateOnly = 0;
  return value;
}

TDateTime TDateTime::FromDate(int day, int month, int year) {
  std::tm fields{};
  // C counts months from 0 and years from 1900: 5 March 2024 becomes 5, 2 and 124. mktime carries
  // excess days over, so 31 April turns into 1 May.
  fields.tm_mday = day;
  fields.tm_mon = month - 1;
  fields.tm_year = year - 1900;
  fields.tm_wday = -1;
  fields.tm_yday = -1;
  fields.tm_isdst = 0;
  TDateTime value;
  value.seconds = static_cast<std::int64_t>(std::mktime(&fields));
  value.dateOnly = 1;
  return value;
}

std::int64_t TDateTime::CurrentSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

TDateTime TDateTime::Now() { return FromSeconds(CurrentSeconds()); }

bool TDateTime::Equals(const TDateTime& other) const {
  // An invalid time equals nothing, not even another invalid one.
  if (seconds == -1 || other.seconds == -1) return false;
  return seconds == other.seconds;
}

std::tm TDateTime::ToCalendar() const {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm fields{};
  localtime_r(&time, &fields);
  return fields;
}

// The shift is formed as a 32-bit product, so callers keep it within 24855 days either way.
TDateTime TDateTime::AddDays(int days) const {
  // Unsigned arithmetic wraps where a signed product would be undefined; 24855 days give
  // 2147472000, which still fits.
  const std::int32_t shift = static_cast<std::int32_t>(static_cast<std::uint32_t>(days) * 86400u);
  return FromSeconds(seconds + shift);
}

}  // namespace uorm
