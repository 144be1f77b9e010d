/*
 * Do() starts a new localization in a fixed order: the CanAdd and PrepareLocalSystemName hooks,
 * the reset of the shared localization model, then the inherited screen switch. If either hook
 * returns false, the model stays untouched and no screen opens. The proposed name travels through
 * a setting, not through the screen switch.
 */
#include "Screens/CoordinateSystemScreens/CAddLocalizationCommand.h"

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/MapDataAccess.h"
#include "ScreenModel/CoordSystems/LocalizationModel.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/LocalSystemName.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

constexpr const char* kLocalSystemName = "Stng/Maps/LocalSystemName";

// The current map's name, none when the map data cannot tell which map is current.
std::optional<std::wstring> CurrentMapName() {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return std::nullopt;
  boost::shared_ptr<_MapAnticorruptionLayer_::MapObject> map;
  if (!MapAccess::ExecuteMapCommand(factory->GetCurMapCommands()->ReadCurMap(&map)) || !map) return std::nullopt;
  return map->Name.GetValue();
}

}  // namespace

CAddLocalizationCommand::CAddLocalizationCommand()
    : Commands::SwitchToScreen(CoordSystemScreens::kLocalization, nullptr, CoordSystemScreens::kForward) {}

void CAddLocalizationCommand::Do() {
  if (!CanAdd() || !PrepareLocalSystemName()) return;
  SCREEN_MODEL::GetLocalizationModel().initialized = false;
  Commands::SwitchToScreen::Do();
}

bool CAddLocalizationCommand::PrepareLocalSystemName() {
  const std::wstring last = Settings::GetObjectById(kLocalSystemName)->GetValue();
  // The map is queried only when the setting is empty; with a stored name, NextLocalSystemName
  // works from that name alone.
  const std::wstring name = CoordSystemScreens::NextLocalSystemName(last, last.empty() ? CurrentMapName() : std::nullopt);
  Settings::SetValueTextById(kLocalSystemName, name, 0);
  return true;
}
