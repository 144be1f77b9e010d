#pragma once
// The five schedules ("Schedule_1" to "Schedule_5"): their payload is the "ScheduleCommands"
// action, "None" or "Start Survey". The command of every due schedule is posted to the kit's
// queue, so it runs on the GUI thread; a survey start is carried out by the installed
// IScheduleActions.

#include "OnTime/CKP4BaseOnTimeManager.h"

class CKP4ScheduleManager : public CKP4BaseOnTimeManager {
 public:
  // IScheduleActions::StartSurvey of the installed actions; nothing without them.
  class StartSurveyCmd : public CGUICommand {
   public:
    void Do() override;
  };

  explicit CKP4ScheduleManager(OnTimeClock clock);

  void Notify(const std::deque<OnTimeItem>& due) override;
  void ReadItem(const std::string& groupName, OnTimeItem& item) override;
};
