/*
 * Expands the shared table macros into the definitions for Maps, with ID as the UUID key.
 */
#include "MapTableMapping/GeneralDbMap2/Maps.h"

namespace GeneralDbMap2 {
namespace Maps {

DBMAP2_TABLE_INFO(Maps, DBMAP2_MAPS_COLUMNS)
DBMAP2_UUID_KEY_INFO(Maps, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS()
DBMAP2_FREE_KEY_MAKERS_DEF()

}  // namespace Maps
}  // namespace GeneralDbMap2
