#pragma once
// What a map's store reports after its own changes; the maps store mirrors these into the general
// database. Results other than those named at the call sites are ignored by the reporting store.

#include <string>
#include <vector>

#include "MapDatabase/Stores/Guid.h"

namespace MapsDb {

class MapsDbRecord;
class MapsDbResourceRecord;
class MapsDbCoordSysRecord;

class IMapDbListener {
 public:
  virtual ~IMapDbListener() = default;

  virtual int ObjectAdded(const MapsDbRecord& record, const Guid& mapId) = 0;
  virtual int ObjectDeleted(const Guid& objectId, const Guid& mapId) = 0;
  virtual int ObjectsOfTypeDeleted(int type, const Guid& mapId) = 0;
  virtual int ObjectsDeleted(const std::vector<Guid>& ids, const Guid& mapId) = 0;
  virtual int ObjectChanged(const MapsDbRecord& record, const Guid& mapId) = 0;
  virtual int ResourceDeleted(const MapsDbResourceRecord& resource, const Guid& mapId) = 0;
  virtual int DeleteFile(int storePlace, const std::wstring& path) = 0;
  virtual int GetCoordSys(MapsDbCoordSysRecord& record, const Guid& id) = 0;
  virtual int GetCoordSysList(std::vector<MapsDbRecord>& list, const std::wstring* sys,
                              const std::wstring* zone, const std::wstring* vsys, const std::wstring* vzone,
                              const std::wstring* transform) = 0;
  // The general database stores the system or takes over the one with the same key, so the
  // record comes back with the identifier the general database holds.
  virtual int InsertCoordSys(MapsDbCoordSysRecord& record) = 0;
  virtual int UpdateCoordSys(const MapsDbCoordSysRecord& record) = 0;
};

}  // namespace MapsDb
