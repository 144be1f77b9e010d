#include "ScreenModel/Action/SurveyElapsedTime.h"

#include <climits>
#include <cmath>
#include <memory>

#include "ScreenModel/Action/CActionScreenModel.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyManager.h"

namespace SCREEN_MODEL {

namespace {

constexpr int kStopAndGo = 5;
constexpr int kStanding = 1;

}  // namespace

int SurveyElapsedSeconds(int epochs, double intervalSeconds) {
  const double seconds = std::floor(epochs * intervalSeconds + 0.5);
  // An interval above one second can take the product past what the count's 32 bits hold, and a
  // receiver's interval that is no number gives no product at all: neither has a count to store,
  // and converting it would be undefined.
  if (!(seconds >= static_cast<double>(INT_MIN) && seconds <= static_cast<double>(INT_MAX))) return 0;
  return static_cast<int>(seconds);
}

int UpdateSurveyElapsedSeconds(CActionScreenModel& model) {
  if (SURVEY::IsSurveyStarted()) {
    const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
    int elapsed = 0;
    if (action && (action->GetType() != kStopAndGo || action->GetMode() == kStanding)) {
      SURVEY::IReceiverAccess* receiver = SURVEY::GetSurveyEnvironment().receiver;
      // The epochs the action counts for its duration: a monitoring action counts its own.
      elapsed = SurveyElapsedSeconds(action->GetMeasurementCount(),
                                     receiver != nullptr ? receiver->GetEpochIntervalSeconds() : 1.0);
    }
    model.SetElapsedCount(elapsed);
  }
  return model.GetElapsedCount();
}

}  // namespace SCREEN_MODEL
