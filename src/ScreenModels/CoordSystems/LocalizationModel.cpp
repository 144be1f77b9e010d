/*
 * Returns the model storage's localization model, or a static one, built on first need, while
 * there is no storage.
 */
#include "ScreenModels/CoordSystems/LocalizationModel.h"

#include <memory>

#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "ScreenModels/ModelAccess.h"

namespace SCREEN_MODEL {

LocalizationModel& GetLocalizationModel() {
  if (ModelStorage* storage = GetModelStorage()) return *GetScreenModel<LocalizationModel>(*storage);
  static LocalizationModel standalone;
  return standalone;
}

}  // namespace SCREEN_MODEL
