#pragma once
// Mapping of the table CoordSystems of "GenMapsData.db3": the coordinate systems the maps use, one per system key.

// The columns are those of the per-map table of the same name.
#include "MapTableMapping/DbMap2/CoordSystems.h"

namespace GeneralDbMap2 {
namespace CoordSystems {

DBMAP2_ROW_INTERFACE(DBMAP2_COORDSYSTEMS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_ROW_OBJECT(DBMAP2_COORDSYSTEMS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS(DBMAP2_COORDSYSTEMS_COLUMNS, " where", )
DBMAP2_FREE_KEY_MAKERS()

}  // namespace CoordSystems
}  // namespace GeneralDbMap2
