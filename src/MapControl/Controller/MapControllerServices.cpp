/*
 * Connects the controller's services to the survey engine, the map access, the model storage and
 * the screens. Most entries look up their target when called, but the polygon name field is looked
 * up once, while the services are being built.
 */
#include "MapControl/Controller/MapControllerServices.h"

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/ScreenServices.h"
#include "MapControl/Controller/AddPointModelSurveySettings.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Map/MapAddPolyModel.h"
#include "Survey/PointNames.h"
#include "Survey/SurveyManager.h"

namespace MapControl {

// The model storage must exist before this runs, or polyName stays null for the life of the
// controller that takes these services.
MapControllerServices DefaultMapControllerServices() {
  MapControllerServices services;
  services.createSurveyAction = [](int type, std::shared_ptr<SURVEY::ISurveySetting> setting) {
    return SURVEY::SurveyManager::CreateSurveyAction(type, std::move(setting));
  };
  services.makeAddPointSetting = &MakeAddPointModelSurveySettings;
  // On false the name is left untouched, as it is assigned only after both the usability check and
  // the read have succeeded.
  services.readCurrentMapName = [](std::wstring& name) {
    if (!Commands::IsCurrentMapUsable()) return false;
    _MapAnticorruptionLayer_::MapObject map;
    if (!Commands::ReadCurrentMap(map)) return false;
    name = map.Name.GetValue();
    return true;
  };
  // Gives the address of the stored name rather than a copy, so what is written through it is seen
  // by the storage's other users.
  services.keptMapName = []() -> std::wstring* {
    MemStorage* memory = GetMemStorage();
    return memory ? &memory->currentMapName : nullptr;
  };
  services.newObjectId = &SURVEY::NewObjectId;
  // Without screen services the message is dropped silently.
  services.showMessage = [](const std::wstring& text) {
    if (Commands::IScreenServices* screens = Commands::GetScreenServices()) screens->ShowMessageBox(text, 0.0f, 1);
  };
  services.proposePointName = &SURVEY::MakeUniquePointName;
  // The storage keeps its models until it goes, after the controller.
  if (ModelStorage* storage = GetModelStorage())
    services.polyName = &SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::MapAddPolyModel>(*storage)->shapeName;
  return services;
}

}  // namespace MapControl
