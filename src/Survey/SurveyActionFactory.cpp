/*
 * Maps a survey type number to a new action and hands it the setting. This is the static
 * two-argument overload, which leaves the current action alone; the one-argument method replaces
 * that through the registry. Types 5 and 6 share a class, as do 12 to 14, so the number goes to
 * the constructor as well.
 */
#include "Survey/AveragingActions.h"
#include "Survey/FixedBaseStation.h"
#include "Survey/OffsetActions.h"
#include "Survey/StakeActions.h"
#include "Survey/TrackActions.h"
#include "Survey/ISurveyAction.h"
#include "Survey/SurveyManager.h"
#include "Utils/Logging/Log.h"

namespace SURVEY {

std::shared_ptr<ISurveyAction> SurveyManager::CreateSurveyAction(int type, std::shared_ptr<ISurveySetting> setting) {
  static const char* const texts[] = {
      "e_UNKNOWN",      "e_SurveyPoint",  "e_SurveyParcel",  "e_SurveyPolyline", "e_SurveyTrajectory",
      "e_StopAndGoSurvey", "e_StopAndGoSurvey", "e_Stakeout", "e_StakeoutLine", "e_StakeSurvey",
      "e_FixedBase",    "e_MonitorStructure", "e_Offset...", "e_Offset...",    "e_Offset..."};
  // Keeps the index inside the 15 texts: 14 reads the last one, while -1, 0 or 15 read entry 0.
  const bool known = type >= 1 && type <= 14;
  Util::Log(std::string("SurveyManager::CreateSurveyAction\t") + texts[known ? type : 0], true,
            Util::LogSurveyManager);
  std::shared_ptr<ISurveyAction> action;
  switch (type) {
    case 1: action = std::make_shared<CSurveyPoint>(type); break;
    case 2: action = std::make_shared<CSurveyParcel>(type); break;
    case 3: action = std::make_shared<CSurveyPolyline>(type); break;
    case 4: action = std::make_shared<CSurveyTrajectory>(type); break;
    case 5:
    case 6: action = std::make_shared<SurveyStopAndGo>(type); break;
    case 7: action = std::make_shared<CSurveyStakeOut>(type); break;
    case 8: action = std::make_shared<CSurveyStakeLine>(type); break;
    case 9: action = std::make_shared<StakeSurvey>(type); break;
    case 10: action = std::make_shared<SurveyFixedBaseStation>(type); break;
    case 11: action = std::make_shared<SurveyMonitorStructure>(type); break;
    case 12:
    case 13:
    case 14: {
      auto offset = std::make_shared<SurveyOffset>(type);
      // The task is made from the type and attached before the action leaves the factory.
      offset->SetTask(MakeCoGoTask(type));
      action = offset;
      break;
    }
    default: action = MakeDummySurveyAction();
  }
  // The do-nothing action gets the setting too; setting is moved from here and must not be read
  // afterwards.
  action->SetSurveySetting(std::move(setting));
  return action;
}

}  // namespace SURVEY
