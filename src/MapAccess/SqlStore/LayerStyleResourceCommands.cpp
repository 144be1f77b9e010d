/*
 * Carries out changes to layers, styles and resources, and answers a few related lookups. An
 * update reads the stored record, applies the caller's object to it with ObjectToRecord and writes
 * it back; an add fills a fresh record instead. Commands that change stored map content also add
 * an event describing the change, while the lookups and the handling of waiting files do not. The
 * waiting files are held by the store manager, so separate command objects work on one shared
 * list.
 */
#include "MapAccess/SqlStore/LayerStyleResourceCommands.h"

#include <cstring>

#include <boost/make_shared.hpp>

#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapAccess/SqlStore/ShapeCommands.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

bool UpdateLayerCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbLayerRecord record;
  // Loading the row first gives the update a complete record to start from, and makes an unknown
  // layer fail before anything is written.
  if (map == nullptr || map->GetLayer(record, StoreKey(layer_->ID.Value)) != MapsDb::Result::Ok) return false;
  ObjectToRecord(*layer_, record);
  if (map->UpdateLayer(record) != MapsDb::Result::Ok) return false;
  // AddEvent is cast to DatabaseEvent to reach the setters for type, parent and identifiers. Here
  // it runs only after the store has accepted the write, so a failed update adds no event.
  static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))
      ->SetObjectType(_DB_Specs_::e_Layer)
      .SetParent(_DB_Specs_::e_Map, FromStore(map->MapId()))
      .AddObjectID(layer_->ID.Value);
  return true;
}

bool DeleteContentsOfLayersCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  std::vector<MapsDb::Guid> layers;
  for (const boost::uuids::uuid& id : layerIds_) layers.push_back(StoreKey(id));
  // The result is kept so that the event can be added before returning. The event goes out
  // whatever the result and names no layer, so success can be read only from the return value.
  const int rc = store->CurrentMap().DeleteObjectsOfTypes(nullptr, &layers, true);
  AddEvent(ObjectDeleted);
  return rc == MapsDb::Result::Ok;
}

bool GetLayerOfShapeCommand_CurMap::Execute() {
  if (out_ == nullptr) return false;
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  // The copy below moves raw bytes between two types, so their sizes must match; a mismatch stops
  // the build instead of damaging memory.
  static_assert(sizeof(GUID) == sizeof(boost::uuids::uuid), "both identifier forms are 16 bytes");
  GUID shape{};
  // Copying into a local GUID avoids reading the caller's memory through a pointer of another
  // type. The key is then built from the GUID form, which is what keeps the byte layout described
  // in the header.
  std::memcpy(&shape, static_cast<const void*>(shapeId_), sizeof shape);
  MapsDb::Guid layer;
  if (map == nullptr || map->GetShapeLayer(layer, StoreKey(shape)) != MapsDb::Result::Ok) return false;
  const GUID found = layer.ToGUID();
  // The caller's identifier is written only once a layer has been found; on failure it keeps its
  // earlier value.
  std::memcpy(static_cast<void*>(out_), &found, sizeof found);
  return true;
}

bool AddMapStyleCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store || !style_) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbStyleRecord record;
  // The record starts out fresh because there is no stored row to merge with. It is filled before
  // the map is checked, which is harmless since nothing is written yet.
  ObjectToRecord(*style_, record);
  if (map == nullptr || map->AddStyle(record) != MapsDb::Result::Ok) return false;
  static_cast<DatabaseEvent*>(AddEvent(ObjectAdded))->SetObjectType(_DB_Specs_::e_MapStyle).SetParent(_DB_Specs_::e_Map, FromStore(map->MapId()));
  return true;
}

bool UpdateMapStyleCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store || !style_) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbStyleRecord record;
  // The style's own identifier selects the row, so changing the identifier in the object would
  // address another style instead of renaming this one.
  if (map == nullptr || map->GetStyle(record, StoreKey(style_->ID.Value)) != MapsDb::Result::Ok) return false;
  ObjectToRecord(*style_, record);
  if (map->UpdateStyle(record) != MapsDb::Result::Ok) return false;
  static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))
      ->SetObjectType(_DB_Specs_::e_MapStyle)
      .SetParent(_DB_Specs_::e_Map, FromStore(map->MapId()))
      .AddObjectID(style_->ID.Value);
  return true;
}

bool ReadResourceCommand::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  const MapsDb::Guid id = StoreKey(id_);
  if (!store || id.IsNil()) return false;
  MapsDb::MapsDbResourceRecord record;
  // The call also hands back the map that holds the resource, but the result is built from the
  // record alone.
  MapsDb::MapBrief owner;
  if (store->ReadResourceInOwningMap(record, owner, id) != MapsDb::Result::Ok) return false;
  auto resource = boost::make_shared<ResourceObject>();
  RecordToObject(record, *resource);
  *out_ = resource;
  return true;
}

// The caller gets a new empty list before anything can fail, so even a false return leaves a list
// that can be looped over. The other readers leave an empty pointer in that case.
bool ReadResourcesCommand::Execute() {
  *out_ = boost::make_shared<std::vector<ResourceObject>>();
  auto store = GetMapsDbManager();
  if (!store) return false;
  // The filter is read through the caller's pointer at this moment, so it must be non-null and
  // still alive when the command runs, and later changes to it take effect.
  MapsDb::ShapeListFilter filter = BuildShapeListFilter(*filter_);
  std::vector<MapsDb::MapsDbRecord> rows;
  if (store->ReadObjectsAcrossMaps(filter, rows) != MapsDb::Result::Ok) return false;
  // A listing: each row's common fields only. A caller that needs a resource's path, owner or
  // store place reads that resource; reading every one here would open each other map once per
  // resource.
  (*out_)->resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) RecordToObject(rows[i], (**out_)[i]);
  return true;
}

bool AddResourceCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbResourceRecord record;
  ObjectToRecord(*resource_, record);
  if (map == nullptr || map->InsertResource(record, true) != MapsDb::Result::Ok) return false;
  // Both identifiers come from the record that went through the insert. The parent is the object
  // that owns the resource, not the map as in the layer and style events.
  static_cast<DatabaseEvent*>(AddEvent(ObjectAdded))
      ->SetObjectType(_DB_Specs_::e_Resource)
      .SetParent(_DB_Specs_::e_GeometryObject, FromStore(record.objId))
      .AddObjectID(FromStore(record.ID()));
  return true;
}

bool DeleteResourceCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  const MapsDb::Guid id = StoreKey(id_);
  // A nil identifier is turned away before the event is added, so such a call leaves no trace.
  if (!store || id.IsNil()) return false;
  static_cast<DatabaseEvent*>(AddEvent(ObjectDeleted))->SetObjectType(_DB_Specs_::e_Resource).AddObjectID(FromStore(id));
  return store->CurrentMap().DeleteResource(id, true) == MapsDb::Result::Ok;
}

bool AttachPendingResourcesCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  const MapsDb::Guid objectId = StoreKey(objectId_);
  // An entry that could not be attached does not stop the others, and nothing reports it.
  store->AttachPendingFiles(objectId, clear_);
  const boost::uuids::uuid mapId = FromStore(store->CurrentMap().MapId());
  static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))
      ->SetObjectType(_DB_Specs_::e_GeometryObject)
      .SetParent(_DB_Specs_::e_Map, mapId)
      .AddObjectID(FromStore(objectId));
  return true;
}

// Only queues the file: no map row is written and no event is added until the waiting files are
// attached to an object.
bool AddPendingResourceCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  store->AddPendingFile(MapsDb::PendingFile{path_, type_, storePlace_});
  return true;
}

bool ClearPendingResourcesCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  store->ClearPendingFiles();
  return true;
}

bool GetResourceFolderCommand_CurMap::Execute() {
  if (out_ == nullptr) return false;
  auto store = GetMapsDbManager();
  if (!store) return false;
  // The folder is read into a local string so that the caller's string changes only on success.
  std::wstring folder;
  if (store->CurrentMap().GetResourceFolder(type_, folder) != MapsDb::Result::Ok) return false;
  *out_ = folder;
  return true;
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
