/*
 * Defines the Maps descriptions and entry operations; Update and Delete report 1 or 0.
 */
#include "MapTableMapping/DbMap2/Maps.h"

namespace DbMap2 {
namespace Maps {

DBMAP2_TABLE_INFO(Maps, DBMAP2_MAPS_COLUMNS)
DBMAP2_UUID_KEY_INFO(Maps, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace Maps
}  // namespace DbMap2
