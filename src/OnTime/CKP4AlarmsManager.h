#pragma once
// The five alarms ("Alarm_1" to "Alarm_5"): their payload is the "Reminder" text. When alarms are
// due, one reminder text of all of them is handed to the GUI thread as a kit command.

#include <functional>

#include "OnTime/CKP4BaseOnTimeManager.h"

class CKP4AlarmsManager : public CKP4BaseOnTimeManager {
 public:
  // Makes the command that shows the reminder; the manager posts it to the kit's queue.
  using ReminderCommandMaker = std::function<CGUICommandPtr(const std::wstring& text)>;

  CKP4AlarmsManager(OnTimeClock clock, ReminderCommandMaker makeReminder);

  void Notify(const std::deque<OnTimeItem>& due) override;
  void ReadItem(const std::string& groupName, OnTimeItem& item) override;

 private:
  ReminderCommandMaker makeReminder_;
};

// "REMINDER", an empty line, then the reminders; numbered "1) ", "2) " when there are several.
std::wstring MakeReminderText(const std::deque<OnTimeItem>& due);
