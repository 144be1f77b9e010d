/*
 * Defines the Layers table description, its ID key and its row operations.
 */
#include "MapTableMapping/DbMap2/Layers.h"

namespace DbMap2 {
namespace Layers {

DBMAP2_TABLE_INFO(Layers, DBMAP2_LAYERS_COLUMNS)
DBMAP2_UUID_KEY_INFO(Layers, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace Layers
}  // namespace DbMap2
