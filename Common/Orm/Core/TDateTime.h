#pragma once
// The library's date-time value: seconds since 1970-01-01 00:00:00 UTC; -1 means no valid time.
// Only the seconds are stored in a database (INTEGER); values read back are never date-only.

#include <cstdint>
#include <ctime>

namespace uorm {

struct TDateTime {
  std::int64_t seconds = -1;
  unsigned char dateOnly = 0;

  static TDateTime FromSeconds(std::int64_t seconds);
  // Local midnight of the date (month 1-12); seconds -1 when the date cannot be converted.
  static TDateTime FromDate(int day, int month, int year);
  static std::int64_t CurrentSeconds();
  static TDateTime Now();

  std::int64_t ToSeconds() const { return seconds; }
  bool IsDateOnly() const { return dateOnly != 0; }
  // False when either value holds no valid time.
  bool Equals(const TDateTime& other) const;
  std::tm ToCalendar() const;
  // Shifted by whole days (the shift in seconds is a 32-bit product, which wraps beyond 24855
  // days); the result is not date-only.
  TDateTime AddDays(int days) const;
  bool IsEarlier(const TDateTime& other) const { return seconds < other.seconds; }
};

}  // namespace uorm
