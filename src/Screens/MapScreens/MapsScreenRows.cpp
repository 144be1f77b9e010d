#include "Screens/MapScreens/MapsScreenRows.h"

#include <memory>

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapAccess/MapObject.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "KeyboardCore/Converters/CKP4NameAndAbbreviationConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Screens/MapScreens/MapScreensMemory.h"

namespace MapScreenStuff {

namespace {

const char kDbName[] = "Stng/Maps/DbName";
const char kDbAbbreviation[] = "Stng/Maps/DbAbrv";

}  // namespace

std::wstring CurrentMapName() {
  _MapAnticorruptionLayer_::MapObject map;
  return Commands::IsCurrentMapUsable() && Commands::ReadCurrentMap(map) ? map.Name.Value : std::wstring();
}

std::wstring SelectedFavoriteName() {
  CoordinateSystemsManager* manager = GetMapScreensCoordSystems();
  if (!manager) return std::wstring();
  const auto position = manager->FindSelectedFavorite();
  auto& favorites = manager->GetFavorites();
  return position < favorites.size() ? favorites[position].compoundName : std::wstring();
}

void AddMapCoordinateSystemRow(ScreenBuilder& builder, const eC_String& context, int returnScreenId) {
  if (CoordinateSystemsManager* manager = GetMapScreensCoordSystems()) {
    manager->SelectWgs84IfNoTransformation();
    manager->SetReturnScreen(returnScreenId);
    manager->SetAllowNoTransformation(false);
  }
  builder.AddValueTextSwitchButton(Localization::Translate(eC_String(L"Coordinate System"), context),
                                   eC_String(SelectedFavoriteName()), kFavoritesScreenId);
}

void AddMapNameAndSystemRows(ScreenBuilder& builder, const eC_String& context, int returnScreenId,
                             float width, const MapNameConfirmed& confirmed) {
  GridLayout& grid = builder.GetGrid();
  builder.PushColumnWidth(width);
  builder.AddValueCommandButton(Localization::Translate(eC_String(L"Name"), context), "Stng/Maps/DbName",
                                MakeMapNameEditorCommand(context, confirmed), nullptr);
  grid.NextRow();
  AddMapCoordinateSystemRow(builder, context, returnScreenId);
  grid.NextRow();
  grid.Arrange();
}

// The keyboard keeps its own caption: the converter's name and abbreviation fields say what is typed.
void OpenMapNameEditor(const eC_String& /*context*/, const MapNameConfirmed& confirmed) {
  auto name = std::make_shared<std::wstring>(Commands::GetSettingText(kDbName));
  auto abbreviation = std::make_shared<std::wstring>(Commands::GetSettingText(kDbAbbreviation));
  auto converter = std::make_shared<KP4Keyboard::CKP4NameAndAbbreviationConverter>();
  converter->SetTargets(name, abbreviation);
  KeyboardEditorArgs editor;
  editor.converter = converter;
  editor.okCommand = CGUICommandPtr(new Commands::DelegatedCommand(
      [name, abbreviation, confirmed, openedName = *name, openedAbbreviation = *abbreviation] {
        Commands::SetSettingText(kDbName, *name);
        Commands::SetSettingText(kDbAbbreviation, *abbreviation);
        if (confirmed) confirmed(MapNameEdit{openedName, openedAbbreviation, *name, *abbreviation});
        Commands::BackScreenCommand().Do();
      }));
  SetKeyboardEditorArgs(editor);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(
      new Commands::SwitchToScreen(Commands::kKeyboardScreenId, ScreenArgsPtr(), Commands::kForward)));
}

CGUICommandPtr MakeMapNameEditorCommand(const eC_String& context, const MapNameConfirmed& confirmed) {
  return CGUICommandPtr(
      new Commands::DelegatedCommand([context, confirmed] { OpenMapNameEditor(context, confirmed); }));
}

}  // namespace MapScreenStuff
