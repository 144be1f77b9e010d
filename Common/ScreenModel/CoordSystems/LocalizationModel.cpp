#include "ScreenModel/CoordSystems/LocalizationModel.h"

#include <memory>

#include "ScreenModel/Core/ProgramModel.h"

namespace SCREEN_MODEL {

void LocalizationModel::Start(const GUID& wgsLayer, const GUID& localLayer) {
  wgsLayerId = wgsLayer;
  localLayerId = localLayer;
  localization = LocalizationData();
  initialized = true;
  pairChoicePending = true;
  selectedPair = -1;
}

LocalizationModel& GetLocalizationModel() { return *GetProgramScreenModel<LocalizationModel>(); }

}  // namespace SCREEN_MODEL
