#pragma once
// The survey port of the map commands over the survey engine's single instance.

#include "Commands/MapCommands/MapCommandPorts.h"

namespace Commands {

class SurveyCommandsAdapter : public ISurveyCommandsPort {
 public:
  void StopAndEndSurvey() override;
  bool IsSurveyStarted() override;
  int GetSurveyActionType() override;
  // Only a point survey that is not started takes the point.
  bool SetPointToSurveyAgain(const GUID& id) override;
  SURVEY::SurveySettingKeys GetLastSurveyInfo() override;
};

}  // namespace Commands
