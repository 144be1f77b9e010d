/*
 * Fills the items from their settings groups and turns a batch of due items into a single GUI
 * command. The group names must be set before the first read, since the setting ids are built from
 * them. An empty batch, or a manager without a command maker, posts nothing.
 */
#include "OnTime/CKP4AlarmsManager.h"

#include <mutex>

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Settings/Model/SettingsAccess.h"

std::wstring MakeReminderText(const std::deque<OnTimeItem>& due) {
  std::wstring text = L"REMINDER\n";
  int number = 0;
  for (const OnTimeItem& item : due) {
    text += L"\n";
    if (due.size() > 1) text += std::to_wstring(++number) + L") ";
    text += item.reminder;
  }
  return text;
}

CKP4AlarmsManager::CKP4AlarmsManager(OnTimeClock clock, ReminderCommandMaker makeReminder)
    : CKP4BaseOnTimeManager(std::move(clock)), makeReminder_(std::move(makeReminder)) {
  for (std::size_t i = 0; i < kItemCount; ++i) groupNames_[i] = "Alarm_" + std::to_string(i + 1);
  // Called here and not in the base constructor, where the virtual ReadItem would not yet reach
  // this class.
  ReadAll();
}

void CKP4AlarmsManager::ReadItem(const std::string& groupName, OnTimeItem& item) {
  ReadCommonSettings(groupName, item);
  item.reminder = Settings::GetObjectById(MakeOnTimeSettingId(groupName, "Reminder"))->GetValue();
}

void CKP4AlarmsManager::Notify(const std::deque<OnTimeItem>& due) {
  std::lock_guard<const CKP4BaseOnTimeManager> lock(*this);
  if (due.empty() || !makeReminder_) return;
  CGUICommandHandler::Instance().AddCommand(makeReminder_(MakeReminderText(due)));
}
