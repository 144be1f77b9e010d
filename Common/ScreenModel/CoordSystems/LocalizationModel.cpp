#include "ScreenModel/CoordSystems/LocalizationModel.h"

#include <memory>

#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

namespace SCREEN_MODEL {

void LocalizationModel::Start(const GUID& wgsLayer, const GUID& localLayer) {
  wgsLayerId = wgsLayer;
  localLayerId = localLayer;
  localization = LocalizationData();
  initialized = true;
  pairChoicePending = true;
  selectedPair = -1;
}

LocalizationModel& GetLocalizationModel() {
  if (ModelStorage* storage = GetModelStorage()) return *GetScreenModel<LocalizationModel>(*storage);
  static LocalizationModel standalone;
  return standalone;
}

}  // namespace SCREEN_MODEL
