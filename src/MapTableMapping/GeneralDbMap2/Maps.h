#pragma once
// Mapping of the table Maps of "GenMapsData.db3": one row per map of the device, the current one marked.

// The columns are those of the per-map table of the same name.
#include "MapTableMapping/DbMap2/Maps.h"

namespace GeneralDbMap2 {
namespace Maps {

DBMAP2_ROW_INTERFACE(DBMAP2_MAPS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_ROW_OBJECT(DBMAP2_MAPS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS(DBMAP2_MAPS_COLUMNS, " where", )
DBMAP2_FREE_KEY_MAKERS()

}  // namespace Maps
}  // namespace GeneralDbMap2
