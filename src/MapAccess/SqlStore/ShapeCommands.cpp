#include "MapAccess/SqlStore/ShapeCommands.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <boost/make_shared.hpp>

#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapAccess/SqlStore/ShapeConversions.h"
#include "MapAccess/SqlStore/SpectrumMetaDataCommands.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/ShapeListFilter.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

namespace {

constexpr int kLoadOrder[4] = {_DB_Specs_::e_Point, _DB_Specs_::e_Trajectory, _DB_Specs_::e_Polyline,
                               _DB_Specs_::e_Parcel};

// Bit i for selected layer i; without the current-map limit every entry counts. The mask has 32
// bits; entries beyond them set none.
int LayerMask(const ShapesFilterFlags& flags) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < flags.layerFlags.size() && i < 32; ++i) {
    if (!flags.currentMapOnly || flags.layerFlags[i]) mask |= std::uint32_t{1} << i;
  }
  return static_cast<int>(mask);
}

MapsDb::ShapeCodeFilter ToStoreCondition(const CodeFilterCriterion& condition) {
  MapsDb::ShapeCodeFilter filter;
  filter.SetCodeName(condition.CodeNameOperator, condition.CodeName);
  filter.SetCodeId(condition.CodeIDOperator, condition.CodeID);
  filter.SetCodeCategory(condition.CodeCategoryOperator, condition.CodeCategory);
  filter.SetCodeDescription(condition.CodeDescriptionOperator, condition.CodeDescription);
  for (const AttributeCriterion& attribute : condition.Attributes) {
    MapsDb::AttributeCondition stored;
    stored.name = attribute.First;
    stored.value = attribute.Second;
    stored.SetComparison(attribute.Operator);
    filter.attributes.push_back(stored);
  }
  return filter;
}

// The parents that could be read from the current map, in list order.
std::vector<boost::shared_ptr<ShapeObject>> ReadParents(const boost::uuids::uuid& id) {
  std::vector<boost::uuids::uuid> parentIds;
  std::vector<boost::shared_ptr<ShapeObject>> parents;
  if (!ReadParentShapeIDsCommand(id, &parentIds).Execute()) return parents;
  for (const auto& parentId : parentIds) {
    boost::shared_ptr<ShapeObject> parent;
    if (ReadShapeExCommand_CurMap(parentId, &parent, false, false, false).Execute()) parents.push_back(parent);
  }
  return parents;
}

}  // namespace

MapsDb::ShapeListFilter BuildShapeListFilter(const ShapesFilterFlags& flags) {
  MapsDb::ShapeListFilter filter;
  filter.typeCode = flags.objectType;
  filter.layerFilterOn = flags.currentMapOnly;
  filter.layerMask = LayerMask(flags);
  filter.sortKey = flags.sortMode;
  return filter;
}

MapsDb::ShapeListFilter BuildShapeListFilter(const ShapesFilterCriteria& criteria, bool withConditions) {
  MapsDb::ShapeListFilter filter = BuildShapeListFilter(static_cast<const ShapesFilterFlags&>(criteria));
  if (withConditions) {
    for (const CodeFilterCriterion& condition : criteria.codeFilters) {
      if (condition.Active) filter.conditions.push_back(ToStoreCondition(condition));
    }
  }
  return filter;
}

bool ReadShapeCommand::Execute() {
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store || id_.is_nil()) return false;
  MapsDb::MapsDbShapeRecord record;
  MapsDb::MapBrief owner;
  if (store->ReadShapeInOwningMap(record, owner, StoreKey(id_)) != MapsDb::Result::Ok) return false;
  auto shape = boost::make_shared<ShapeObject>();
  RecordToObject(record, *shape);
  *out_ = shape;
  return true;
}

}  // namespace SqlStore

bool ReadShapeExCommand_CurMap::Execute() {
  using namespace SqlStore;
  out_->reset();
  auto store = GetMapsDbManager();
  if (!store || id_.is_nil()) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbShapeRecord record;
  if (map == nullptr || map->GetShape(record, StoreKey(id_), coords_, components_, false, info_) != MapsDb::Result::Ok) {
    return false;
  }
  auto shape = boost::make_shared<ShapeObject>();
  RecordToObject(record, *shape);
  *out_ = shape;
  return true;
}

namespace SqlStore {

bool ReadAllShapesCommand_CurMap::Execute() {
  if (progress_ != nullptr) progress_->loaded.store(0);
  auto store = GetMapsDbManager();
  if (!store) return false;
  for (int i = 0; i < 4; ++i) {
    if (lists_[i] == nullptr || !ReadAllOfType(*store, *lists_[i], kLoadOrder[i])) return false;
  }
  return true;
}

bool ReadAllShapesCommand_CurMap::ReadAllOfType(MapsDb::MapsStore& store, SharedShapes& list, int type) {
  MapsDb::MapDb& map = store.CurrentMap();
  list.clear();
  // A point is never a set: asking for its members was one statement more per point.
  const bool members = components_ && type != _DB_Specs_::e_Point;
  // A closed map lists nothing: an empty map.
  if (!map.IsOpen()) return true;
  std::vector<MapsDb::MapsDbRecord> rows;
  // A listing that fails is the read's failure, not an empty map: a table that cannot be read
  // (a damaged file, another connection's lock) would otherwise show a map without its points
  // and no word of why.
  if (map.GetObjectList(type, rows, nullptr, {}, MapsDb::SortOrder{}) != MapsDb::Result::Ok) return false;
  list.reserve(rows.size());
  // The shapes are read in runs of one read transaction each: every shape read on its own took
  // and dropped the file's lock and read the file's pages again. A run is short, so another
  // connection's write waits for one run at most.
  constexpr std::size_t kShapesPerReadRun = 512;
  std::optional<MapsDb::SqlDb::ReadScope> run;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i % kShapesPerReadRun == 0) {
      run.reset();
      run.emplace(map);
    }
    MapsDb::MapsDbShapeRecord record;
    if (map.GetShape(record, rows[i].ID(), coords_, members, false, info_) != MapsDb::Result::Ok) return false;
    auto shape = boost::make_shared<ShapeObject>();
    RecordToObject(record, *shape);
    list.push_back(shape);
    // Each shape is counted, then the cancel word is looked at.
    if (progress_ == nullptr) continue;
    progress_->loaded.fetch_add(1);
    if (progress_->cancel.load() != 0) return false;
  }
  return true;
}

}  // namespace SqlStore

bool ReadParentShapeIDsCommand::Execute() {
  using namespace SqlStore;
  if (out_ == nullptr) return false;
  out_->clear();
  auto store = GetMapsDbManager();
  if (!store || id_.is_nil()) return false;
  std::vector<MapsDb::Guid> parents;
  if (store->ReadParentShapeIDs(parents, StoreKey(id_)) != MapsDb::Result::Ok || parents.empty()) return false;
  for (const MapsDb::Guid& parent : parents) out_->push_back(FromStore(parent));
  return true;
}

namespace SqlStore {

bool ReadShapesCommand::Execute() {
  *out_ = boost::make_shared<std::vector<ShapeObject>>();
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::ShapeListFilter filter = BuildShapeListFilter(filter_, true);
  std::vector<MapsDb::MapsDbRecord> rows;
  if (store->ReadObjectsAcrossMaps(filter, rows) != MapsDb::Result::Ok) return false;
  (*out_)->resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) RecordToObject(rows[i], (**out_)[i]);
  return true;
}

bool AddShapeCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store || !shape_ || shape_->OType.Value == _DB_Specs_::e_None) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbShapeRecord record;
  if (map == nullptr) return false;
  ObjectToRecord(*shape_, record);
  if (map->AddShape(record, true) != MapsDb::Result::Ok) return false;
  // The event names the row the store wrote: a shape that came without an identifier of its own
  // was given one by the store, and the listeners read the new shape by it.
  static_cast<DatabaseEvent*>(AddEvent(ObjectAdded))->SetObjectType(shape_->OType.Value).AddObjectID(FromStore(record.ID()));
  return true;
}

bool LinkPointToTheEndOfPolyShapeCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  const MapsDb::Guid setId = StoreKey(*polyShapeId_);
  MapsDb::ObjectSetLink link;
  link.objId = StoreKey(*pointId_);
  if (map == nullptr || setId.IsNil() || link.objId.IsNil()) return false;
  // The set's row carries the poly-shape's own type.
  MapsDb::MapsDbRecord set;
  const int setType = map->FindObject(setId, 0, set) == MapsDb::Result::Ok ? set.Type() : 0;
  if (map->AddSetMember(setId, setType, link, true) != MapsDb::Result::Ok) return false;
  static_cast<DatabaseEvent*>(AddEvent(PointLinked))->SetParent(0, *polyShapeId_).AddObjectID(*pointId_);
  return true;
}

bool UpdateShapeCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store || !shape_ || shape_->ID.Value.is_nil()) return false;
  MapsDb::MapsDbShapeRecord record;
  MapsDb::MapBrief owner;
  if (store->ReadShapeInOwningMap(record, owner, StoreKey(shape_->ID.Value)) != MapsDb::Result::Ok) return false;
  ObjectToRecord(*shape_, record);
  if (store->UpdateShapeInOwningMap(record, MapsDb::Guid{}) != MapsDb::Result::Ok) return false;
  const auto parents = ReadParents(shape_->ID.Value);
  if (parents.empty()) {
    static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))->SetObjectType(shape_->OType.Value).SetParent(_DB_Specs_::e_Map, FromStore(owner.id))
        .AddObjectID(shape_->ID.Value);
  }
  for (const auto& parent : parents) {
    static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))->SetObjectType(shape_->OType.Value).SetParent(parent->OType.Value, parent->ID.Value)
        .AddObjectID(shape_->ID.Value);
  }
  return true;
}

bool UpdateShapeExCommand_CurMap::Execute() {
  auto store = GetMapsDbManager();
  if (!store || !shape_ || shape_->ID.Value.is_nil()) return false;
  MapsDb::MapDb* map = OpenCurrentMap(*store);
  MapsDb::MapsDbShapeRecord record;
  const MapsDb::Guid id = StoreKey(shape_->ID.Value);
  if (map == nullptr || map->GetShape(record, id, coords_, components_, false, info_) != MapsDb::Result::Ok) {
    return false;
  }
  ObjectToRecord(*shape_, record);
  if (map->UpdateShape(record, coords_, components_, false, info_, true) != MapsDb::Result::Ok) return false;
  static_cast<DatabaseEvent*>(AddEvent(ObjectChanged))->SetObjectType(shape_->OType.Value).SetParent(_DB_Specs_::e_Map, {}).AddObjectID(shape_->ID.Value);
  return true;
}

bool DeleteShapeCommand::Execute() {
  auto store = GetMapsDbManager();
  if (!store || id_.is_nil()) return false;
  boost::shared_ptr<ShapeObject> shape;
  ReadShapeExCommand_CurMap(id_, &shape, false, true, false).Execute();
  if (!shape) {
    // A spectrum test reads as no shape, but it is deleted as one: the store removes it with its
    // measurements in one transaction.
    boost::shared_ptr<SpectrumTestObject> test;
    ReadSpectrumTestCommand_CurMap(&id_, &test).Execute();
    if (!test) return false;
    static_cast<DatabaseEvent*>(AddEvent(ObjectDeleted))->SetObjectType(_DB_Specs_::e_SpectrumTest).SetParent(_DB_Specs_::e_Map, {}).AddObjectID(id_);
    return store->DeleteShapeInOwningMap(StoreKey(id_)) == MapsDb::Result::Ok;
  }
  const auto parents = ReadParents(id_);
  if (parents.empty()) {
    static_cast<DatabaseEvent*>(AddEvent(ObjectDeleted))->SetObjectType(shape->OType.Value).SetParent(_DB_Specs_::e_Map, {}).AddObjectID(id_);
  }
  for (const auto& parent : parents) {
    static_cast<DatabaseEvent*>(AddEvent(ObjectDeleted))->SetObjectType(shape->OType.Value).SetParent(parent->OType.Value, parent->ID.Value)
        .AddObjectID(id_);
  }
  return store->DeleteShapeInOwningMap(StoreKey(id_)) == MapsDb::Result::Ok;
}

bool IsPointNameAlreadyExistCommand_CurMap::Execute() {
  if (out_ == nullptr) return false;
  *out_ = false;
  auto store = GetMapsDbManager();
  if (!store) return false;
  int count = 0;
  if (store->CurrentMap().CountObjectsNamed(name_, _DB_Specs_::e_Point, count) != MapsDb::Result::Ok) return false;
  *out_ = count != 0;
  return true;
}

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
