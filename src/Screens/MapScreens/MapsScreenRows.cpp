/*
 * Supplies the rows and texts the maps screens share. The row builders read the chosen coordinate
 * system from the favourites manager, which they first prepare for the calling screen, and the
 * name lookups give an empty string when there is nothing to show.
 */
#include "Screens/MapScreens/MapsScreenRows.h"

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Localization/Translate.h"
#include "MapAccess/MapObject.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/MapScreens/MapScreensMemory.h"

namespace MapScreenStuff {

std::wstring CurrentMapName() {
  // The map is read only if it is usable, and its name is taken only if the read succeeds; a
  // failure of either gives the empty string.
  _MapAnticorruptionLayer_::MapObject map;
  return Commands::IsCurrentMapUsable() && Commands::ReadCurrentMap(map) ? map.Name.Value : std::wstring();
}

std::wstring SelectedFavoriteName() {
  CoordinateSystemsManager* manager = GetMapScreensCoordSystems();
  if (!manager) return std::wstring();
  const auto position = manager->FindSelectedFavorite();
  auto& favorites = manager->GetFavorites();
  // The range check covers an empty list and any position past its end.
  return position < favorites.size() ? favorites[position].compoundName : std::wstring();
}

void AddMapCoordinateSystemRow(ScreenBuilder& builder, const eC_String& context, int returnScreenId) {
  if (CoordinateSystemsManager* manager = GetMapScreensCoordSystems()) {
    // Must run before SelectedFavoriteName is read below, because it can change the selection the
    // row displays. Without a manager the row is still added, with an empty value.
    manager->SelectWgs84IfNoTransformation();
    manager->SetReturnScreen(returnScreenId);
    manager->SetAllowNoTransformation(false);
  }
  builder.AddValueTextSwitchButton(Localization::Translate(eC_String(L"Coordinate System"), context),
                                   eC_String(SelectedFavoriteName()), kFavoritesScreenId);
}

void AddMapNameAndSystemRows(ScreenBuilder& builder, const eC_String& context, int returnScreenId, float width) {
  GridLayout& grid = builder.GetGrid();
  builder.PushColumnWidth(width);
  builder.AddValueCommandButton(Localization::Translate(eC_String(L"Name"), context), "Stng/Maps/DbName",
                                MakeMapNameEditorCommand(), nullptr);
  grid.NextRow();
  AddMapCoordinateSystemRow(builder, context, returnScreenId);
  grid.NextRow();
  grid.Arrange();
}

CGUICommandPtr MakeMapNameEditorCommand() { return CGUICommandPtr(new Commands::NewMapName()); }

}  // namespace MapScreenStuff
