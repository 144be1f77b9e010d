#pragma once
// Opening the time-of-day editor (screen 88) for an hours and a minutes setting: the switch's
// arguments name the two integer settings the editor's value buttons are bound to.

#include <string>

#include "Commands/ScreenServices.h"
#include "GuiKit/Commands/CGUICommand.h"

namespace KP4Keyboard {

constexpr int kTimeEditorScreenId = 88;
constexpr int kWeekDaysEditorScreenId = 86;

class TimeParameters : public ScreenArgs {
 public:
  TimeParameters(std::string hoursId, std::string minutesId)
      : hoursSettingId(std::move(hoursId)), minutesSettingId(std::move(minutesId)) {}

  std::string hoursSettingId;
  std::string minutesSettingId;
};

// A forward switch to 88 with the two ids as its arguments.
CGUICommandPtr MakeTimeEditorCommand(const std::string& hoursSettingId, const std::string& minutesSettingId);

}  // namespace KP4Keyboard
