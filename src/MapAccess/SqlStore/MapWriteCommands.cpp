/*
 * Decides which map is current and creates, deletes and renames maps through the store manager.
 * The current map is state shared by all commands, so closing or switching it here changes what
 * later commands read and write. Switching to the map that is already open returns early, without
 * closing it or adding an event. A real switch closes the old map before opening the new one.
 */
#include "MapAccess/SqlStore/MapWriteCommands.h"

#include "MapAccess/DbSpecs.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Time/UniqueTimeStamp.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

bool InitMapOnStartCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  if (store->CurrentMap().IsOpen()) return true;
  // A successful result alone is not enough; unless a map is really open afterwards, a new one is
  // created.
  if (store->OpenLastMap() == MapsDb::Result::Ok && store->CurrentMap().IsOpen()) return true;
  wchar_t stamp[32] = {};
  Util::UniqueTimeStamp::Instance().Format(stamp, 32);
  const std::wstring name = L"Map " + std::wstring(stamp);
  const std::wstring brief = L"Map";
  if (store->CreateCurrentMap(name, &brief) != MapsDb::Result::Ok) return false;
  // Creating the map may succeed without leaving it open, in which case it is opened by the same
  // name.
  if (!store->CurrentMap().IsOpen()) return store->OpenMap(name) == MapsDb::Result::Ok;
  return true;
}

bool ChooseCurMapByNameCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  if (store->CurrentMap().IsOpen() && store->CurrentMap().Name() == name_) return true;
  // The current map is closed before the other one is opened: after a failed open no map is
  // open, and the event tells the listeners the current map has gone.
  store->CloseCurrentMap();
  AddEvent(ObjectChanged);
  return store->OpenMap(name_) == MapsDb::Result::Ok;
}

bool ChooseCurMapByPointCommand::Execute() {
  auto store = GetMapsDbManager();
  const MapsDb::Guid objectId = StoreKey(objectId_);
  if (!store || objectId.IsNil()) return false;
  MapsDb::MapBrief owner;
  store->General().GetMapOfObject(owner, objectId);
  // The lookup's result code is not used; a nil owner identifier is what marks an unknown object.
  // This comes before the close, so an unknown object leaves the current map open.
  if (owner.id.IsNil()) return false;
  if (store->CurrentMap().IsOpen() && store->CurrentMap().MapId() == owner.id) return true;
  store->CloseCurrentMap();
  if (store->OpenMap(owner.name) != MapsDb::Result::Ok) return false;
  // Added only after the open has succeeded, unlike the switch by name, which adds its event
  // beforehand.
  AddEvent(ObjectChanged);
  return true;
}

bool CheckConnectionCommand_CurMap::Execute() {
  if (out_ == nullptr) return false;
  auto store = GetMapsDbManager();
  if (!store) return false;
  *out_ = store->CurrentMap().IsOpen();
  return true;
}

bool CheckModifiedMapExistenceCommand::Execute() {
  if (out_ == nullptr) return false;
  *out_ = false;
  auto store = GetMapsDbManager();
  // The answer has already been set to false, so the caller never sees an old value here.
  if (!store) return false;
  *out_ = store->General().HasObjectsInTimeRange(from_, to_) == MapsDb::Result::Some;
  return true;
}

bool AddMapCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  // The current map is closed before creation is tried, so it is no longer open even when the new
  // map cannot be created.
  store->CloseCurrentMap();
  static_cast<DatabaseEvent*>(AddEvent(ObjectAdded))->SetObjectType(_DB_Specs_::e_Map);
  return store->CreateMap(name_, nullptr, &briefName_) == MapsDb::Result::Ok;
}

bool DeleteMapCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  const int rc = store->DeleteMap(name_);
  static_cast<DatabaseEvent*>(AddEvent(ObjectDeleted))->SetObjectType(_DB_Specs_::e_Map);
  // The current map is refused and kept; the run still counts as done.
  return rc == MapsDb::Result::Ok || rc == MapsDb::Result::MustBeClosed;
}

bool RenameMapCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  // The result is held back so that the event is added on success and failure alike.
  const int rc = store->RenameMap(oldName_, newName_, &newBriefName_);
  static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))->SetObjectType(_DB_Specs_::e_Map);
  return rc == MapsDb::Result::Ok;
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
