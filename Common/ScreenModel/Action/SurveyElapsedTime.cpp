#include "ScreenModel/Action/SurveyElapsedTime.h"

#include <cmath>
#include <memory>

#include "ScreenModel/Action/CActionScreenModel.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"

namespace SCREEN_MODEL {

namespace {

constexpr int kStopAndGo = 5;
constexpr int kStanding = 1;

int ElapsedOf(const SURVEY::ISurveyAction& action) {
  SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
  const double interval = receiver != nullptr ? receiver->GetEpochIntervalSeconds() : 1.0;
  const double seconds = std::floor(action.GetEpochCount() * interval + 0.5);
  return std::isfinite(seconds) && seconds > 0 && seconds < 2147483647.0 ? static_cast<int>(seconds) : 0;
}

}  // namespace

int UpdateSurveyElapsedSeconds(CActionScreenModel& model) {
  if (SURVEY::IsSurveyStarted()) {
    const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
    int elapsed = 0;
    if (action && (action->GetType() != kStopAndGo || action->GetMode() == kStanding)) elapsed = ElapsedOf(*action);
    model.SetElapsedCount(elapsed);
  }
  return model.GetElapsedCount();
}

}  // namespace SCREEN_MODEL
