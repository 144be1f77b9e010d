/*
 * Defines the CoordSystems table description, its ID key and the row operations declared in the
 * header.
 */
#include "MapTableMapping/DbMap2/CoordSystems.h"

namespace DbMap2 {
namespace CoordSystems {

DBMAP2_TABLE_INFO(CoordSystems, DBMAP2_COORDSYSTEMS_COLUMNS)
DBMAP2_UUID_KEY_INFO(CoordSystems, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS()
DBMAP2_FREE_KEY_MAKERS_DEF()

}  // namespace CoordSystems
}  // namespace DbMap2
