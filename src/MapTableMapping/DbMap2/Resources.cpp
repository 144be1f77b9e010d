/*
 * Defines the Resources operations, reporting bool, and free key makers; a MakeInterfaceKey key
 * points at its row, which must outlive it.
 */
#include "MapTableMapping/DbMap2/Resources.h"

namespace DbMap2 {
namespace Resources {

DBMAP2_TABLE_INFO(Resources, DBMAP2_RESOURCES_COLUMNS)
DBMAP2_UUID_KEY_INFO(Resources, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS()
DBMAP2_FREE_KEY_MAKERS_DEF()

}  // namespace Resources
}  // namespace DbMap2
