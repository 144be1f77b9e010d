#pragma once
// What a due schedule carries out beyond the on-time engine: the engine runs without a user
// interface, so the program installs the one implementation at start-up (the survey commands'
// ScheduledSurveyStart). Installed before the schedules can fall due, read on the GUI thread.

class IScheduleActions {
 public:
  virtual ~IScheduleActions() = default;
  // "Start Survey": shows the action screen, then starts the survey of the current survey type.
  virtual void StartSurvey() = 0;
  // "None": runs the program's empty command, which does nothing and then refreshes the current
  // screen.
  virtual void RunEmptyCommand() = 0;
};

// Null uninstalls. With none installed a due schedule does nothing: without the screens and the
// survey commands there is no survey to start and no screen to refresh.
void SetScheduleActions(IScheduleActions* actions);
IScheduleActions* GetScheduleActions();
