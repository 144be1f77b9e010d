/*
 * Asks for the program's storage on every call and keeps no pointer here; a null answer selects
 * the module's own storage instead.
 */
#include "Screens/FilterScreens/FilterModelAccess.h"

#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Core/OwnModelStorage.h"
#include "ScreenModel/Core/ModelAccess.h"

namespace FilterScreens {

SCREEN_MODEL::ShapesFilterModel& GetShapesFilterModel() {
  ModelStorage* storage = GetModelStorage();
  return *SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::ShapesFilterModel>(storage ? *storage : GetOwnModelStorage());
}

}  // namespace FilterScreens
