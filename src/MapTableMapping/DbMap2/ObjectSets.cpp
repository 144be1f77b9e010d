/*
 * Defines the ObjectSets operations over a SetID key, which every link of one set shares.
 */
#include "MapTableMapping/DbMap2/ObjectSets.h"

namespace DbMap2 {
namespace ObjectSets {

DBMAP2_TABLE_INFO(ObjectSets, DBMAP2_OBJECTSETS_COLUMNS)
DBMAP2_UUID_KEY_INFO(ObjectSets, SetID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace ObjectSets
}  // namespace DbMap2
