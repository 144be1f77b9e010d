#include "ScreenModel/Action/KP4StakeLineSurveyScreenModel.h"

#include <mutex>

#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"

namespace SCREEN_MODEL {

namespace {
std::mutex stepsLock;
KP4StakeLineSurveyScreenModel::StakeStep firstStep;
KP4StakeLineSurveyScreenModel::StakeStep secondStep;
}  // namespace

void KP4StakeLineSurveyScreenModel::SetStakeSteps(StakeStep first, StakeStep second) {
  std::lock_guard<std::mutex> guard(stepsLock);
  firstStep = std::move(first);
  secondStep = std::move(second);
}

bool KP4StakeLineSurveyScreenModel::Apply() {
  StakeStep first;
  StakeStep second;
  {
    std::lock_guard<std::mutex> guard(stepsLock);
    first = firstStep;
    second = secondStep;
  }
  ModelStorage* owner = GetOwner();
  if (!owner) return true;
  const CActionScreenModel* action = GetScreenModel<CActionScreenModel>(*owner);
  // Both ends are tried: an end that could not be read stays pending and does not keep the other
  // from the survey.
  if (first) first(action->firstStakeObjectId);
  if (second) second(action->secondStakeObjectId);
  return true;
}

}  // namespace SCREEN_MODEL
