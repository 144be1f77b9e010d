#include "Survey/AveragingActions.h"
#include "Survey/ISurveyAction.h"
#include "Utils/Logging/Log.h"

namespace SURVEY {

std::shared_ptr<ISurveyAction> MakeSurveyAction(int type, std::shared_ptr<ISurveySetting> setting) {
  static const char* const texts[] = {
      "e_UNKNOWN",      "e_SurveyPoint",  "e_SurveyParcel",  "e_SurveyPolyline", "e_SurveyTrajectory",
      "e_StopAndGoSurvey", "e_StopAndGoSurvey", "e_Stakeout", "e_StakeoutLine", "e_StakeSurvey",
      "e_FixedBase",    "e_MonitorStructure", "e_Offset...", "e_Offset...",    "e_Offset..."};
  const bool known = type >= 1 && type <= 14;
  Util::Log(std::string("SurveyManager::CreateSurveyAction\t") + texts[known ? type : 0], true,
            Util::LogSurveyManager);
  std::shared_ptr<ISurveyAction> action;
  switch (type) {
    case 1: action = std::make_shared<CSurveyPoint>(type); break;
    case 2: action = std::make_shared<CSurveyParcel>(type); break;
    case 3: action = std::make_shared<CSurveyPolyline>(type); break;
    default:
      // Trajectory, stop-and-go, stake-out, fixed base, monitoring and offset actions come with
      // their own parts; until then their types get the do-nothing action (type 0), so that no
      // caller believes a survey of that type runs.
      if (known) Util::Log("SurveyManager::CreateSurveyAction\tnot available yet", true, Util::LogSurveyManager);
      action = MakeDummySurveyAction();
  }
  action->SetSurveySetting(std::move(setting));
  return action;
}

}  // namespace SURVEY
