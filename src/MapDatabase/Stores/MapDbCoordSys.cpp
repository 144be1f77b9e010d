// Coordinate systems of a map, kept in step with the general database through the listener.
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {

// Listener result that stands for success as well.
constexpr int kListenerAlsoOk = 15;

int MapDb::AddCoordSysNotify(MapsDbCoordSysRecord& record, bool skipListener) {
  if (!skipListener && Listener() != nullptr) {
    const int rc = Listener()->InsertCoordSys(record);
    if (rc != Result::Ok && rc != kListenerAlsoOk) return rc;
  }
  return InsertCoordSys(record);
}

int MapDb::UpdateCoordSysNotify(const MapsDbCoordSysRecord& record, bool ownTransaction) {
  WriteScope scope(*this, ownTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  int rc = UpdateCoordSys(record);
  if (rc == Result::Ok && Listener() != nullptr) rc = Listener()->UpdateCoordSys(record);
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

int MapDb::SetMapCoordSys(const Guid& id) {
  MapsDbCoordSysRecord record;
  int rc = GetCoordSys(record, id);
  if (rc != Result::Ok) return rc;
  const Guid previous = coordSysId_;
  coordSysId_ = record.ID();
  rc = WriteOwnMapRow();
  if (rc != Result::Ok) {
    coordSysId_ = previous;
    return rc;
  }
  mapCoordSys_ = record;
  return Result::Ok;
}

}  // namespace MapsDb
