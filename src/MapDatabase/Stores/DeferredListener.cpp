/*
 * Stores each report as a closure over copies of its arguments and later calls the closures on a
 * listener in arrival order. ReportHold puts such a listener in front of the store's own for the
 * length of a write. Release must follow the commit; it passes the reports to the previous
 * listener or parks them with the store's open transaction.
 */
#include "MapDatabase/Stores/DeferredListener.h"

#include "MapDatabase/Stores/MapsDbCoordSysRecord.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

// The index keeps only the base fields of a record, so a copy of those is all that is held.
int DeferredListener::ObjectAdded(const MapsDbRecord& record, const Guid& mapId) {
  MapsDbRecord copy(record);
  held_.push_back([copy, mapId](IMapDbListener& l) { l.ObjectAdded(copy, mapId); });
  return Result::Ok;
}

int DeferredListener::ObjectDeleted(const Guid& objectId, const Guid& mapId) {
  held_.push_back([objectId, mapId](IMapDbListener& l) { l.ObjectDeleted(objectId, mapId); });
  return Result::Ok;
}

int DeferredListener::ObjectsOfTypeDeleted(int type, const Guid& mapId) {
  held_.push_back([type, mapId](IMapDbListener& l) { l.ObjectsOfTypeDeleted(type, mapId); });
  return Result::Ok;
}

int DeferredListener::ObjectsDeleted(const std::vector<Guid>& ids, const Guid& mapId) {
  held_.push_back([ids, mapId](IMapDbListener& l) { l.ObjectsDeleted(ids, mapId); });
  return Result::Ok;
}

int DeferredListener::ObjectChanged(const MapsDbRecord& record, const Guid& mapId) {
  MapsDbRecord copy(record);
  held_.push_back([copy, mapId](IMapDbListener& l) { l.ObjectChanged(copy, mapId); });
  return Result::Ok;
}

int DeferredListener::ResourceDeleted(const MapsDbResourceRecord& resource, const Guid& mapId) {
  // The whole resource record is copied, unlike the base-only copies above, because the caller's
  // reference may be gone by the time of the replay.
  MapsDbResourceRecord copy(resource);
  held_.push_back([copy, mapId](IMapDbListener& l) { l.ResourceDeleted(copy, mapId); });
  return Result::Ok;
}

int DeferredListener::DeleteFile(int storePlace, const std::wstring& path) {
  held_.push_back([storePlace, path](IMapDbListener& l) { l.DeleteFile(storePlace, path); });
  return Result::Ok;
}

int DeferredListener::GetCoordSys(MapsDbCoordSysRecord& record, const Guid& id) {
  return target_ != nullptr ? target_->GetCoordSys(record, id) : Result::NotFound;
}

int DeferredListener::GetCoordSysList(std::vector<MapsDbRecord>& list, const std::wstring* sys,
                                      const std::wstring* zone, const std::wstring* vsys,
                                      const std::wstring* vzone, const std::wstring* transform) {
  return target_ != nullptr ? target_->GetCoordSysList(list, sys, zone, vsys, vzone, transform) : Result::Ok;
}

int DeferredListener::InsertCoordSys(MapsDbCoordSysRecord& record) {
  return target_ != nullptr ? target_->InsertCoordSys(record) : Result::Ok;
}

int DeferredListener::UpdateCoordSys(const MapsDbCoordSysRecord& record) {
  return target_ != nullptr ? target_->UpdateCoordSys(record) : Result::Ok;
}

void DeferredListener::ReplayTo(IMapDbListener* target) {
  // Taking the list out first means a report that arrives here during the replay goes into a fresh
  // list and cannot upset the loop. With a null target the held reports are simply dropped.
  std::vector<std::function<void(IMapDbListener&)>> held;
  held.swap(held_);
  if (target == nullptr || held.empty()) return;
  // The listener's result codes are not looked at: the write was already told Ok when the report
  // was held.
  for (auto& report : held) report(*target);
}

void DeferredListener::MoveInto(DeferredListener& other) {
  // `other` must be a different listener, as a vector cannot insert a range of its own elements.
  other.held_.insert(other.held_.end(), std::make_move_iterator(held_.begin()),
                     std::make_move_iterator(held_.end()));
  held_.clear();
}

}  // namespace MapsDb

#include "MapDatabase/Stores/MapDb.h"

namespace MapsDb {

// `deferred_` is built from `saved_`, so the members' declaration order matters. In an inner hold
// `saved_` is the outer hold's `deferred_`, which is how a replay lands there.
ReportHold::ReportHold(MapDb& db) : db_(db), saved_(db.Listener()), deferred_(saved_) {
  ++db_.reportHolds_;
  if (saved_ != nullptr) db_.SetListener(&deferred_);
}

// Holds must end in reverse order of their making, because each puts back a pointer that may lead
// into the one outside it. Restoring again after Release changes nothing.
ReportHold::~ReportHold() {
  --db_.reportHolds_;
  db_.SetListener(saved_);
}

void ReportHold::Release() {
  // Put back before the replay, so that whatever the store reports from here on goes to the
  // previous listener and not into this hold.
  db_.SetListener(saved_);
  // The outermost write inside a caller's transaction: its rows are committed only with that
  // transaction, so its reports wait for it (and go with it when it rolls back).
  if (db_.reportHolds_ == 1 && db_.InTransaction()) {
    // Appended, so two writes in one transaction keep their reports in the order of the writes.
    deferred_.MoveInto(db_.transactionReports_);
    return;
  }
  deferred_.Replay();
}

}  // namespace MapsDb
