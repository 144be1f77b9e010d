#include "Screens/FilterScreens/FilterModelAccess.h"

#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "ScreenModels/ModelAccess.h"

namespace FilterScreens {

SCREEN_MODEL::ShapesFilterModel& GetShapesFilterModel() {
  ModelStorage* storage = GetModelStorage();
  static ModelStorage own(nullptr);
  return *SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::ShapesFilterModel>(storage ? *storage : own);
}

}  // namespace FilterScreens
