#pragma once
// Mapping of the table Params of "GenMapsData.db3": named typed values addressed by owner identifier and name.

// The columns are those of the per-map table of the same name.
#include "MapTableMapping/DbMap2/Params.h"

namespace GeneralDbMap2 {
namespace Params {

DBMAP2_ROW_INTERFACE(DBMAP2_PARAMS_COLUMNS)

DBMAP2_OBJID_NAME_KEY_CLASSES()

class object_type : public detail::interface_type {
  DBMAP2_ROW_OBJECT(DBMAP2_PARAMS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS(DBMAP2_PARAMS_COLUMNS, " where", DBMAP2_OBJID_NAME_KEY_CONDITION_DECL)
DBMAP2_FREE_KEY_MAKERS()

}  // namespace Params
}  // namespace GeneralDbMap2
