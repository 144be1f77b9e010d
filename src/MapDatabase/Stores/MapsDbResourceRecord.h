#pragma once
// One row of Resources: a file that belongs to a map, where it lies, and the geometry object it is
// tied to.

#include <string>

#include "MapDatabase/Stores/MapsDbRecord.h"

namespace MapsDb {

namespace StorePlace {
constexpr int MapFolder = 0;
constexpr int Receiver = 1;  // deleted through the store's listener
constexpr int ResourceRoot = 2;
constexpr int FileSystem = 3;  // deleted directly
}  // namespace StorePlace

class MapsDbResourceRecord : public MapsDbRecord {
 public:
  MapsDbResourceRecord();
  void Clear() override;
  // The table of the resource rows, and the table whose rows carry the resource counters.
  static const char* TableName() { return "Resources"; }
  static const char* CounterTableName() { return "GeometryObjects"; }

  std::wstring path;
  Guid objId;

  int StorePlace() const { return storePlace_; }
  void SetStorePlace(int place) { storePlace_ = place >= 0 && place <= 3 ? place : 0; }
  int DataSource() const { return dataSource_; }
  void SetDataSource(int source) { dataSource_ = source >= 0 && source <= 2 ? source : 0; }

 private:
  int storePlace_ = 0;
  int dataSource_ = 0;
};

// Counter column of a resource kind in GeometryObjects; nullptr for kinds without one.
const char* ResourceCounterColumn(int kind);

}  // namespace MapsDb
