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
  if (!owner || !first || !second) {
    SetErrorText("The stake line cannot be handed to the survey");
    return false;
  }
  const CActionScreenModel* action = GetScreenModel<CActionScreenModel>(*owner);
  if (!first(action->firstStakeObjectId) || !second(action->secondStakeObjectId)) {
    SetErrorText("The stake line cannot be handed to the survey");
    return false;
  }
  return true;
}

}  // namespace SCREEN_MODEL
