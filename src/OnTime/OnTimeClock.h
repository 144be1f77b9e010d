#pragma once
// The time an on-time check compares with: hour, minute and day of the week (0 Sunday). Empty
// while the selected time source has no valid time (a receiver that has not told its time yet).

#include <functional>
#include <optional>

struct OnTimeNow {
  int hour = 0;
  int minute = 0;
  int dayOfWeek = 0;  // 0 Sunday ... 6 Saturday
};

using OnTimeClock = std::function<std::optional<OnTimeNow>()>;
