/*
 * Expands the shared table macros over this table's own column list, with ID as the UUID key.
 */
#include "MapTableMapping/GeneralDbMap2/Objects.h"

namespace GeneralDbMap2 {
namespace Objects {

DBMAP2_TABLE_INFO(Objects, GENERALDBMAP2_OBJECTS_COLUMNS)
DBMAP2_UUID_KEY_INFO(Objects, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS()
DBMAP2_FREE_KEY_MAKERS_DEF()

}  // namespace Objects
}  // namespace GeneralDbMap2
