/*
 * Finds the point that owns a media resource and selects it by way of the id-based command. The
 * selection comes before the switch, so the map screen opens with the point already chosen.
 */
#include "MapControl/Commands/SelectPointCommands.h"

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/SwitchToScreen.h"
#include "MapAccess/IdentifierForms.h"
#include "MapControl/Commands/MapScreenCommands.h"
#include "MapControl/Commands/MapScreenModelStorage.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Map/MapModel.h"

namespace Commands {

void SelectPointOnMap::Execute() {
  if (ModelStorage* storage = GetMapScreenModelStorage())
    SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::MapModel>(*storage)->SetSelectedObjectId(pointId_);
}

void SelectPointOnMapBySoundAndSwitchToMapCommand::Execute() {
  if (resourceId_ == GUID{}) return;
  _MapAnticorruptionLayer_::ResourceObject resource;
  // A resource that cannot be read ends the command here, before the selection or the screen is
  // touched.
  if (!ReadResource(resourceId_, resource)) return;
  SmartPtr::SharedPtr<SelectPointOnMap> select(
      new SelectPointOnMap(_MapAnticorruptionLayer_::ToGuid(resource.ObjID.GetValue())));
  select->Do();
  SmartPtr::SharedPtr<SwitchToScreen> open(new SwitchToScreen(kMapScreenId, nullptr, kForward));
  open->Do();
}

}  // namespace Commands
