#include "ScreenModel/OnTime/AlarmReminders.h"

namespace SCREEN_MODEL {

namespace {
CKP4AlarmsManager::ReminderCommandMaker& Maker() {
  static CKP4AlarmsManager::ReminderCommandMaker maker;
  return maker;
}
}  // namespace

void SetAlarmReminderMaker(CKP4AlarmsManager::ReminderCommandMaker maker) { Maker() = std::move(maker); }

CGUICommandPtr MakeAlarmReminder(const std::wstring& text) {
  const CKP4AlarmsManager::ReminderCommandMaker& maker = Maker();
  return maker ? maker(text) : CGUICommandPtr();
}

}  // namespace SCREEN_MODEL
