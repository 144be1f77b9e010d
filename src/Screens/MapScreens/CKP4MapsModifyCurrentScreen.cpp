#include "Screens/MapScreens/CKP4MapsModifyCurrentScreen.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Localization/Translate.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "ScreenModel/Core/MemStorage.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/MapScreens/MapScreensMemory.h"
#include "Screens/MapScreens/MapsScreenRows.h"

namespace {

const eC_String kContext(L"Modify Current Map");

const bool registered =
    RegisterScreen(CKP4MapsModifyCurrentScreen::kScreenId, L"Modify Current Map", &CreateScreen<CKP4MapsModifyCurrentScreen>, 8, 0);

}  // namespace

CKP4MapsModifyCurrentScreen::CKP4MapsModifyCurrentScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineRecords::MakeBackApplyVariant1();
  bottomLine.right.command = CGUICommandPtr(new Commands::DelegatedCommand([this] {
    if (ApplyModifyCurrentMap()) Commands::BackScreenCommand().Do();
  }));
  MapScreenStuff::AddMapNameAndSystemRows(*builder, kContext, kScreenId, GetWidth() - 2 * layout.GetLeftBound());
}

bool CKP4MapsModifyCurrentScreen::ApplyModifyCurrentMap() {
  const std::wstring current = MapScreenStuff::CurrentMapName();
  if (current.empty()) return true;
  const std::wstring name = Commands::GetSettingText("Stng/Maps/DbName");
  if (name != current) {
    if (!MapScreenStuff::CheckTypedMapName(name, kContext)) return false;
    if (!Commands::RenameStoredMap(current, name, Commands::GetSettingText("Stng/Maps/DbAbrv"))) {
      ShowMessageBox(Localization::Translate(eC_String(L"The map could not be renamed"), kContext).Text, 0, 1);
      return false;
    }
    if (MemStorage* memory = MapScreenStuff::GetMapScreensMemStorage()) memory->currentMapName = name;
  }
  // The chosen favourite becomes the map's own system when it is another one.
  if (CoordinateSystemsManager* systems = MapScreenStuff::GetMapScreensCoordSystems())
    _MapAnticorruptionLayer_::SetMapCoordSystemFromFavorite(*systems);
  return true;
}

bool MapsModifyCurrentScreenRegistered() { return registered; }
