#pragma once
// Holds back what a multi-row write of a map store reports until the write has committed. Inner
// operations report as soon as their own part is written; when the outer write then fails and
// rolls back, the general index must not have heard of rows that no longer exist. Coordinate-
// system calls are questions whose answers the write needs, so they pass straight through.

#include <functional>
#include <vector>

#include "MapDatabase/Stores/IMapDbListener.h"

namespace MapsDb {

class DeferredListener : public IMapDbListener {
 public:
  explicit DeferredListener(IMapDbListener* target) : target_(target) {}

  int ObjectAdded(const MapsDbRecord& record, const Guid& mapId) override;
  int ObjectDeleted(const Guid& objectId, const Guid& mapId) override;
  int ObjectsOfTypeDeleted(int type, const Guid& mapId) override;
  int ObjectsDeleted(const std::vector<Guid>& ids, const Guid& mapId) override;
  int ObjectChanged(const MapsDbRecord& record, const Guid& mapId) override;
  int ResourceDeleted(const MapsDbResourceRecord& resource, const Guid& mapId) override;
  int DeleteFile(int storePlace, const std::wstring& path) override;
  int GetCoordSys(MapsDbCoordSysRecord& record, const Guid& id) override;
  int GetCoordSysList(std::vector<MapsDbRecord>& list, const std::wstring* sys, const std::wstring* zone,
                      const std::wstring* vsys, const std::wstring* vzone,
                      const std::wstring* transform) override;
  int InsertCoordSys(MapsDbCoordSysRecord& record) override;
  int UpdateCoordSys(const MapsDbCoordSysRecord& record) override;

  // Hands every held report to the target, in the order they came, and forgets them.
  void Replay() { ReplayTo(target_); }
  void ReplayTo(IMapDbListener* target);
  // Appends every held report to `other`'s, in order, and forgets them here.
  void MoveInto(DeferredListener& other);
  void Drop() { held_.clear(); }

 private:
  IMapDbListener* target_;
  std::vector<std::function<void(IMapDbListener&)>> held_;
};

}  // namespace MapsDb

namespace MapsDb {

class MapDb;

// For the life of the hold, the store's reports are kept back; Release hands them on (after the
// write committed), otherwise they are dropped with the hold. Holds nest: an inner hold releases
// into the outer one.
class ReportHold {
 public:
  explicit ReportHold(MapDb& db);
  ~ReportHold();
  ReportHold(const ReportHold&) = delete;
  ReportHold& operator=(const ReportHold&) = delete;
  void Release();

 private:
  MapDb& db_;
  IMapDbListener* saved_;
  DeferredListener deferred_;
};

}  // namespace MapsDb
