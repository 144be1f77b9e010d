#include "ScreenModel/SurveyLinks/SurveyScreenLinks.h"

#include <string>

#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Points/FixedBaseStationModel.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyScreenHooks.h"

namespace SCREEN_MODEL {

void InstallSurveyScreenLinks(ModelStorage& storage) {
  SURVEY::SurveyScreenHooks hooks;
  ModelStorage* models = &storage;
  hooks.prepareFixedBase = [models] { GetScreenModel<FixedBaseStationModel>(*models)->ApplyToSurveyAction(); };
  hooks.isStartBlocked = [models] {
    const CActionScreenModel* action = GetScreenModel<CActionScreenModel>(*models);
    return action->noTransformationModel || action->positionNotConvertible;
  };
  hooks.stakeTargetName = [models] { return GetScreenModel<CActionScreenModel>(*models)->stakeInfoText; };
  hooks.offsetTitle = [] { return GetOffsetSurveyTitle(); };
  SURVEY::SetSurveyScreenHooks(std::move(hooks));
}

void RemoveSurveyScreenLinks() { SURVEY::SetSurveyScreenHooks({}); }

}  // namespace SCREEN_MODEL
