#pragma once
// A wall-clock instant in whole seconds since 1970-01-01 00:00:00 UTC.

#include <cstdint>
#include <ctime>

class TimeStamp {
 public:
  // The current time.
  TimeStamp();

  TimeStamp AddDays(int days) const { return TimeStamp(seconds_ + static_cast<std::int64_t>(days) * 86400); }
  bool operator<(const TimeStamp& other) const { return seconds_ < other.seconds_; }
  // False when the C library cannot represent the instant.
  bool ToLocalTime(std::tm& out) const;

 private:
  explicit TimeStamp(std::int64_t seconds) : seconds_(seconds) {}

  std::int64_t seconds_ = 0;
  [[maybe_unused]] int reserved_ = 0;
};
