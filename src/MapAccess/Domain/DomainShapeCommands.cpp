/*
 * Runs the shape commands, mostly on the controller; reading a single shape and adding one go
 * through the context, and an update uses both. Searches build domain criteria, read domain shapes
 * with the lists the flags ask for, and copy them into records. Add, link, update and delete
 * record an event after the attempt even when it did not succeed, so the return value alone tells
 * the outcome.
 */
#include "MapAccess/Domain/DomainShapeCommands.h"

#include <boost/make_shared.hpp>

#include "MapAccess/Domain/DomainConversions.h"
#include "MapAccess/Domain/MapManagerController.h"
#include "MapAccess/MapDomainInfo.h"
#include "Utils/Text/TextConversion.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

namespace {

::MapDomainModel::ShapeSearchHooks HooksOf(LoadProgress* progress) {
  ::MapDomainModel::ShapeSearchHooks hooks;
  // Without a progress object the hooks stay empty. Otherwise they hold the raw pointer, so the
  // object must outlive the search.
  if (progress != nullptr) {
    hooks.stopRequested = [progress] { return progress->cancel.load() != 0; };
    hooks.shapeFound = [progress] { ++progress->loaded; };
  }
  return hooks;
}

}  // namespace

bool ReadShapeCommand::Execute() {
  // The holder is reset even when there is no context, so a failed read leaves no earlier shape in
  // it.
  if (result_ != nullptr) result_->reset();
  if (result_ == nullptr || !HasContext()) return false;
  return Context().ReadShapeEx(id_, result_, lists_.coords, lists_.components, lists_.attributes);
}

bool ReadAllShapesCommand_CurMap::Execute() {
  // Set to zero once and not for each kind, so the count runs on through all the kinds read.
  if (progress_ != nullptr) progress_->loaded = 0;
  const std::pair<int, ShapeRecordList*> kinds[] = {{_DB_Specs_::e_Point, points_},
                                                    {_DB_Specs_::e_Trajectory, trajectories_},
                                                    {_DB_Specs_::e_Polyline, polylines_},
                                                    {_DB_Specs_::e_Parcel, parcels_}};
  // A null list skips its kind. Each list is cleared just before its own search, so if the
  // polyline search fails, points and trajectories stay filled, polylines is empty and parcels is
  // as the caller left it.
  for (const auto& kind : kinds) {
    if (kind.second == nullptr) continue;
    kind.second->clear();
    ShapesFilterCriteria request;
    request.objectType = kind.first;
    request.currentMapOnly = true;
    request.sortMode = 1;
    ::MapDomainModel::MapDBRepo::Shapes shapes;
    if (!Maps().ReadShapes(ToDomainCriteria(request), HooksOf(progress_), lists_.coords, lists_.components,
                           lists_.attributes, &shapes)) {
      return false;
    }
    for (const auto& shape : shapes) {
      if (!shape) continue;
      auto record = boost::make_shared<ShapeObject>();
      CopyFromDomain(*shape, *record);
      kind.second->push_back(record);
    }
  }
  return true;
}

bool ReadParentShapeIDsCommand::Execute() {
  if (id_.is_nil() || result_ == nullptr) return false;
  return Maps().ReadParentShapeIDs(id_, result_);
}

bool AddShapeCommand_CurMap::Execute() {
  // The identifier must exist before the shape is stored, so that the event below names the same
  // shape.
  shape_->ID.GenerateIfUnset();
  const bool added = Context().AddShapeWithChildren(shape_);
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectAdded))->SetObjectType(shape_->OType.Value).AddObjectID(shape_->ID.Value);
  return added;
}

bool LinkPointToTheEndOfPolyShapeCommand_CurMap::Execute() {
  const bool linked = Maps().LinkPointToTheEndOfPolyShape(pointId_, polyShapeId_);
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::PointLinked))->SetParent(0, polyShapeId_).AddObjectID(pointId_);
  return linked;
}

bool UpdateShapeCommand::Execute() {
  if (!shape_) return false;
  bool updated = false;
  // The stored row is the base, so fields the caller did not set keep their values; the shape
  // may lie in any open map, the current one asked first.
  boost::shared_ptr<::MapDomainModel::MapStructure::Shape> stored;
  if (context_ != nullptr) {
    context_->ForCurrentMapThenOthers([&](const _Map_Domain_Model_::MapDomainInfo::Repository& repository) {
      // If no open map has the shape, stored stays null and the update is skipped.
      if (repository) stored = repository->ReadShape(shape_->ID.Value);
      return static_cast<bool>(stored);
    });
  }
  if (stored) {
    CopyToDomain(*shape_, *stored);
    // A list is written only if its flag is set and the record carries it: with coords set but
    // Coords unassigned, the stored coordinates are not replaced. For attributes, either names or
    // values are enough.
    updated = Maps().UpdateShape(stored, lists_.coords && shape_->Coords.IsAssigned(),
                                 lists_.components && shape_->Components.IsAssigned(),
                                 lists_.attributes && (shape_->InfoNames.IsAssigned() || shape_->InfoValues.IsAssigned()));
  }
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectChanged))->AddObjectID(shape_->ID.Value);
  return updated;
}

bool DeleteShapeCommand::Execute() {
  // A nil identifier never reaches the controller, but the event is still recorded.
  const bool deleted = !id_.is_nil() && Maps().DeleteShape(id_);
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectDeleted))->AddObjectID(id_);
  return deleted;
}

bool ReadShapesCommand::Execute() {
  if (result_ == nullptr) return false;
  result_->reset();
  if (criteria_ == nullptr) return false;
  ::MapDomainModel::MapDBRepo::Shapes shapes;
  // The empty hooks mean that this search reports no progress and cannot be stopped through them.
  if (!Maps().ReadShapes(ToDomainCriteria(*criteria_), {}, lists_.coords, lists_.components, lists_.attributes,
                         &shapes)) {
    return false;
  }
  auto records = boost::make_shared<std::vector<ShapeObject>>();
  for (const auto& shape : shapes) {
    // Null shapes are dropped, so the list can be shorter than the search result; no match at all
    // gives an empty list and true.
    if (!shape) continue;
    records->emplace_back();
    CopyFromDomain(*shape, records->back());
  }
  *result_ = records;
  return true;
}

bool IsPointNameAlreadyExistCommand_CurMap::Execute() {
  // The name is a reference to the caller's string, which must still be alive here.
  return answer_ != nullptr && Maps().IsPointNameAlreadyExist(Util::WideToUtf8(name_), answer_);
}

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
