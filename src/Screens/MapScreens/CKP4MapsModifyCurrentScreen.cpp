#include "Screens/MapScreens/CKP4MapsModifyCurrentScreen.h"

#include <optional>
#include <string>

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Localization/Translate.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/MapObject.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/MemStorage.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Screens/MapScreens/MapsScreenRows.h"

namespace {

const eC_String kContext(L"Modify Current Map");

const bool registered =
    RegisterScreen(CKP4MapsModifyCurrentScreen::kScreenId, L"Modify Current Map", &CreateScreen<CKP4MapsModifyCurrentScreen>, 8, 0);

// What the user changed on this screen's keyboard, and for which map. The name setting alone
// cannot tell an edit: the start writes the current map's name there, the create screens their
// proposals, and an older start wrote the abbreviation. A part left as the keyboard opened with
// it is no change: the abbreviation setting may still hold another map's. GUI thread.
struct TypedName {
  std::wstring forMap;
  std::wstring confirmedName;  // what the keyboard wrote into "Stng/Maps/DbName"
  std::optional<std::wstring> name;
  std::optional<std::wstring> abbreviation;
};

std::optional<TypedName>& Typed() {
  static std::optional<TypedName> typed;
  return typed;
}

void NoteEdit(const MapScreenStuff::MapNameEdit& edit) {
  const std::wstring map = MapScreenStuff::CurrentMapName();
  std::optional<TypedName>& typed = Typed();
  if (!typed || typed->forMap != map) typed = TypedName{map, {}, {}, {}};
  typed->confirmedName = edit.name;
  if (edit.name != edit.openedName) typed->name = edit.name;
  if (edit.abbreviation != edit.openedAbbreviation) typed->abbreviation = edit.abbreviation;
}

}  // namespace

CKP4MapsModifyCurrentScreen::CKP4MapsModifyCurrentScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineRecords::MakeBackApplyVariant1();
  bottomLine.right.command = CGUICommandPtr(new Commands::DelegatedCommand([this] {
    if (ApplyModifyCurrentMap()) Commands::BackScreenCommand().Do();
  }));
  MapScreenStuff::AddMapNameAndSystemRows(*builder, kContext, kScreenId,
                                          GetWidth() - 2 * layout.GetLeftBound(), &NoteEdit);
}

bool CKP4MapsModifyCurrentScreen::ApplyModifyCurrentMap() {
  _MapAnticorruptionLayer_::MapObject current;
  if (!Commands::IsCurrentMapUsable() || !Commands::ReadCurrentMap(current)) return true;
  const std::wstring& currentName = current.Name.Value;
  // Renamed only by what the user changed here for this map, while the setting still shows it.
  std::wstring name = currentName;
  std::wstring abbreviation = current.BriefName.Value;
  if (const std::optional<TypedName>& typed = Typed();
      typed && typed->forMap == currentName &&
      typed->confirmedName == Commands::GetSettingText("Stng/Maps/DbName")) {
    name = typed->name.value_or(name);
    abbreviation = typed->abbreviation.value_or(abbreviation);
  }
  if (name != currentName || abbreviation != current.BriefName.Value) {
    if (!MapScreenStuff::CheckTypedMapName(name, kContext)) return false;
    if (!Commands::RenameStoredMap(currentName, name, abbreviation)) {
      ShowMessageBox(Localization::Translate(eC_String(L"The map could not be renamed"), kContext).Text, 0, 1);
      return false;
    }
    if (MemStorage* memory = MapScreenStuff::GetMapScreensMemStorage()) memory->currentMapName = name;
  }
  Typed().reset();
  // The chosen favourite becomes the map's own system when it is another one.
  if (CoordinateSystemsManager* systems = MapScreenStuff::GetMapScreensCoordSystems())
    _MapAnticorruptionLayer_::SetMapCoordSystemFromFavorite(*systems);
  return true;
}

bool MapsModifyCurrentScreenRegistered() { return registered; }
