#pragma once
// The reminder box a due alarm opens belongs to the screens: the alarm screens' module installs
// the maker of its command when it registers, and the alarms model asks for it each time an
// alarm is due. Installed once at start-up, read from the on-time check's thread afterwards.

#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "OnTime/CKP4AlarmsManager.h"

namespace SCREEN_MODEL {

void SetAlarmReminderMaker(CKP4AlarmsManager::ReminderCommandMaker maker);
// The installed maker's command for the reminder text; null without a maker.
CGUICommandPtr MakeAlarmReminder(const std::wstring& text);

}  // namespace SCREEN_MODEL
