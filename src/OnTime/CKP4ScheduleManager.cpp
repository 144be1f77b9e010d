/*
 * Turns the action text of a schedule into a command object when the settings are read, and posts
 * the commands of due items to the GUI queue. The commands look up the installed actions only when
 * they run, so schedules can be read before any actions are installed.
 */
#include "OnTime/CKP4ScheduleManager.h"

#include <mutex>

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "OnTime/IScheduleActions.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

// "None": the program's empty command, which does nothing and then refreshes the current screen,
// run through the installed actions (the engine stands below the commands).
class NoScheduleAction : public CGUICommand {
 public:
  void Do() override {
    if (IScheduleActions* actions = GetScheduleActions()) actions->RunEmptyCommand();
  }
};

}  // namespace

void CKP4ScheduleManager::StartSurveyCmd::Do() {
  if (IScheduleActions* actions = GetScheduleActions()) actions->StartSurvey();
}

CKP4ScheduleManager::CKP4ScheduleManager(OnTimeClock clock) : CKP4BaseOnTimeManager(std::move(clock)) {
  // The names go in first, because ReadAll builds the setting ids from them.
  for (std::size_t i = 0; i < kItemCount; ++i) groupNames_[i] = "Schedule_" + std::to_string(i + 1);
  ReadAll();
}

void CKP4ScheduleManager::ReadItem(const std::string& groupName, OnTimeItem& item) {
  ReadCommonSettings(groupName, item);
  const std::wstring action = Settings::GetObjectById(MakeOnTimeSettingId(groupName, "ScheduleCommands"))->GetValue();
  if (action == L"None") {
    item.command = CGUICommandPtr(new NoScheduleAction());
  } else if (action == L"Start Survey") {
    item.command = CGUICommandPtr(new StartSurveyCmd());
  }
}

void CKP4ScheduleManager::Notify(const std::deque<OnTimeItem>& due) {
  std::lock_guard<const CKP4BaseOnTimeManager> lock(*this);
  // Commands are posted in item order; an item without one is passed over.
  for (const OnTimeItem& item : due)
    if (item.command) CGUICommandHandler::Instance().AddCommand(item.command);
}
