#pragma once
// A due "Start Survey" schedule of the on-time engine: the switch to the action screen, then the
// smart survey start, both posted to the kit's queue in that order so the survey starts on the
// screen that shows it. A due "None" runs the empty command (the current screen refreshed). The
// program installs one for the whole run (SetScheduleActions).

#include "OnTime/IScheduleActions.h"

namespace Commands {
namespace SurveyCommands {

class ScheduledSurveyStart : public IScheduleActions {
 public:
  void StartSurvey() override;
  void RunEmptyCommand() override;
};

}  // namespace SurveyCommands
}  // namespace Commands
