#include "Screens/FilterScreens/FilterModelAccess.h"

#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/AppRegistry/OwnModelStorage.h"
#include "ScreenModels/ModelAccess.h"

namespace FilterScreens {

SCREEN_MODEL::ShapesFilterModel& GetShapesFilterModel() {
  ModelStorage* storage = GetModelStorage();
  return *SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::ShapesFilterModel>(storage ? *storage : GetOwnModelStorage());
}

}  // namespace FilterScreens
