#pragma once
// The store of the general maps database in the maps root: the list of maps, the coordinate
// systems they use and the index of every map's objects. The base gives it creation, opening,
// the schema upgrade, parameters, the Maps table and the coordinate systems.

#include "MapDatabase/Stores/SqlDb.h"

namespace MapsDb {

class GeneralMapsDb : public SqlDb {
 public:
  GeneralMapsDb();

  // Statements, version and the WGS 84 system; a failure of any fails the creation.
  int CreateSchema(bool inTransaction) override;
};

}  // namespace MapsDb
