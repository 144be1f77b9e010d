/*
 * Carries favourites between the viewed compound system, the manager's list and the map database.
 * The commands get their manager through one accessor, so an installed manager serves them all.
 * Selecting and deleting work on a row number held in a shared integer, which a deletion can move
 * for the other holders too. Deleting goes through the database before the list, while the
 * take-over reads the database's list and merges it into the manager's.
 */
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"

#include "Commands/SwitchToScreen.h"
#include "CoordinateSystemDB/CatalogueQueries.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "Coordinates/Systems/CoordinateSystemsManagerSlot.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/MapDataAccess.h"
#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Survey/Media/CollectError.h"

namespace CSC = CoordinateSystemCommunication;
using namespace CoordSystemScreens;

namespace CoordSystemScreens {

namespace {
// Returning a reference to the static lets one function serve both reading and setting; null means
// that none is installed.
CoordinateSystemsManager*& Installed() {
  static CoordinateSystemsManager* manager = nullptr;
  return manager;
}
}  // namespace

CoordinateSystemsManager* GetManager() {
  return Installed() ? Installed() : GetCoordinateSystemsManager();
}

// Only the pointer is stored, so the caller keeps ownership and must keep the manager alive while
// it is installed. Passing null brings back the program's own manager.
void UseManager(CoordinateSystemsManager* manager) { Installed() = manager; }

}  // namespace CoordSystemScreens

namespace {

constexpr int kCannotDeleteFavorites = 27;
constexpr const wchar_t* kNoTransformation = L"<MDL_NONE />";

void PostSwitch(int screenId) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(screenId, nullptr, kForward)));
}

// Gives null for a missing manager or a row outside the list. The result points into the manager's
// list, so don't hold it across a change to that list.
CoordinateSystemFavorite* FavoriteAt(CoordinateSystemsManager* manager, int row) {
  if (!manager || row < 0 || static_cast<std::size_t>(row) >= manager->GetFavorites().size()) return nullptr;
  return &manager->GetFavorites()[static_cast<std::size_t>(row)];
}

}  // namespace

void CKP4AddToFavoriteCommand::Do() {
  MemStorage& memory = CoordSystems::GetCoordSystemMemStorage();
  const CoordSystems::CompoundSystemModel& model = memory.GetCompoundSystemModel();
  const CoordSystems::CSObjectKey& selectedKey = memory.GetSelectedKey();
  // Without a selected system the id stays at this WGS 84 default, so the key still names a
  // system.
  FavoriteKey key{L"CSG_WGS_84", L"", L"", L""};
  if (!selectedKey.Part(0).empty()) key.systemId = selectedKey.Part(0);
  key.systemZone = selectedKey.Part(1);
  const std::wstring language = CoordSystems::CurrentLanguage();
  const CSC::CSNode viewed{CSC::CSNode::kSystem, {key.systemId, key.systemZone}};
  std::wstring name = CSC::GetNodeName(viewed, language);
  // The index is -1 while no height system is picked; then the vertical parts stay empty and the
  // name is the system's alone, otherwise both names are joined by a slash.
  if (model.selectedHeightSystem >= 0 && model.selectedHeightSystem < static_cast<int>(model.heightSystems.size())) {
    const CoordSystems::CSObjectKey& height = model.heightSystems[static_cast<std::size_t>(model.selectedHeightSystem)].key;
    key.verticalId = height.Part(0);
    key.verticalZone = height.Part(1);
    if (!key.verticalId.empty()) name += L" / " + CSC::GetNodeName({CSC::CSNode::kSystem, height.ids}, language);
  }
  const CoordSystems::TransformationChoice* transformation = model.ChosenTransformation();
  CoordinateSystemsManager* manager = GetManager();
  if (transformation && manager) {
    manager->AddOrUpdateFavorite(key.systemId, key.systemZone, key.verticalId, key.verticalZone, name,
                                 CSC::SystemTypeToText(CSC::GetSystemType(viewed)), transformation->script,
                                 false);
  }
  // The favourites open even when nothing was stored above.
  PostSwitch(kFavorites);
}

void CKP4FavoriteCommand::Execute() {
  CoordinateSystemsManager* manager = GetManager();
  if (!manager) return;
  // A negative row selects nothing, but the user still gets back to the return screen.
  if (*row_ >= 0) manager->SelectFavorite(static_cast<CoordinateSystemsManager::Position>(*row_));
  PostSwitch(manager->GetReturnScreen());
}

bool CKP4DeleteFavoriteCommand::CanExecute() {
  const CoordinateSystemFavorite* favorite = FavoriteAt(GetManager(), *row_);
  if (!favorite) return false;
  const bool builtIn = favorite->systemId == L"CSE_ITRF2005" || favorite->systemId == L"CSG_WGS_84" ||
                       favorite->systemId == L"CSE_WGS_84";
  // A built-in system is protected only in its bare form: WGS 84 combined with a height system can
  // be deleted.
  if (builtIn && favorite->systemZone.empty() && favorite->verticalId.empty() && favorite->verticalZone.empty())
    return false;
  // A favourite whose script holds the marker for no transformation can't be deleted either.
  return favorite->xmlScript.find(kNoTransformation) == std::wstring::npos;
}

void CKP4DeleteFavoriteCommand::Execute() {
  CoordinateSystemsManager* manager = GetManager();
  const CoordinateSystemFavorite* favorite = FavoriteAt(manager, *row_);
  if (!favorite) return;
  // A copy of the key, so the two deletions below don't depend on the pointer into the list.
  const FavoriteKey key = favorite->Key();
  // The manager keeps the current system; asked first, the map database keeps its row as well.
  if (favorite->selected) return;
  // The map database next: when it cannot delete, the favourite stays, so list and database agree.
  auto factory = MapAccess::GetMapCommandFactory();
  // A missing factory counts as a failed deletion: the error is shown, and list and row stay as
  // they are.
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetCoordSysCommands()->DeleteCoordSys(
                      key.systemId, key.systemZone, key.verticalId, key.verticalZone))) {
    COLLECT_ERROR::CollectError::Instance().PushBack(kCannotDeleteFavorites);
    COLLECT_ERROR::CollectError::Instance().ShowAndClear();
    return;
  }
  if (!manager->RemoveFavorite(key.systemId, key.systemZone, key.verticalId, key.verticalZone)) return;
  // The row steps back only after a real removal: 3 becomes 2, while 0 stays 0 and never turns
  // negative.
  if (*row_ > 0) --*row_;
}

void UpdateFavoriteCommand::Execute() {
  CoordinateSystemsManager* manager = GetManager();
  auto factory = MapAccess::GetMapCommandFactory();
  if (!manager || !factory) return;
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::CoordSysObject>> list;
  if (!MapAccess::ExecuteMapCommand(factory->GetCoordSysCommands()->GetGlobalCoordSysList(&list)) || !list) return;
  for (const auto& record : *list) {
    const std::wstring script = record.Transform.GetValue();
    // A record without a script is skipped, so it can't blank the script of a known favourite.
    if (script.empty()) continue;
    const FavoriteKey key{record.Sys.GetValue(), record.Zone.GetValue(), record.VSys.GetValue(), record.VZone.GetValue()};
    const CoordinateSystemsManager::Position found =
        manager->FindFavorite(key.systemId, key.systemZone, key.verticalId, key.verticalZone);
    // A position at or past the end means not found. A known favourite has only its script
    // replaced here; its name stays.
    if (found < manager->GetFavorites().size()) {
      manager->GetFavorites()[found].xmlScript = script;
    } else {
      manager->AddOrUpdateFavorite(
          key.systemId, key.systemZone, key.verticalId, key.verticalZone, record.Name.GetValue(),
          _MapAnticorruptionLayer_::CoordSysTypeName(record.CoordSysType.GetValue()), script, true);
    }
  }
}
