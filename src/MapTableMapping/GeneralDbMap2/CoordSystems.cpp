/*
 * Expands the shared table macros into the out-of-line definitions for CoordSystems, whose rows
 * are addressed by the UUID column ID.
 */
#include "MapTableMapping/GeneralDbMap2/CoordSystems.h"

namespace GeneralDbMap2 {
namespace CoordSystems {

DBMAP2_TABLE_INFO(CoordSystems, DBMAP2_COORDSYSTEMS_COLUMNS)
DBMAP2_UUID_KEY_INFO(CoordSystems, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS()
DBMAP2_FREE_KEY_MAKERS_DEF()

}  // namespace CoordSystems
}  // namespace GeneralDbMap2
