#pragma once
// One alarm or schedule in memory: switch state, weekdays, time of day, payload, its settings
// group and whether it was already reported in the present minute.

#include <array>
#include <string>

#include "GuiKit/Commands/CGUICommand.h"

enum OnTimeState : int { kOnTimeWeekly = 0, kOnTimeOff = 1, kOnTimeOnce = 2 };

struct OnTimeItem {
  int state = kOnTimeOff;
  std::array<bool, 7> days{};  // Monday first
  int hour = 0;
  int minute = 0;
  std::wstring reminder;
  CGUICommandPtr command;
  std::string groupName;
  bool fired = false;
};

// "Stng/Time/OnTime/" + group + "/" + key.
std::string MakeOnTimeSettingId(const std::string& group, const std::string& key);

// The weekday keys of a group, Monday first.
extern const char* const kOnTimeDayKeys[7];

// The caption of a days button for the weekday flags (Monday first), as an English source text:
// "Once", a day name, "Weekends", "Weekdays", "Every day" or "Multiple".
const wchar_t* MakeDaysSourceText(const std::array<bool, 7>& days);
