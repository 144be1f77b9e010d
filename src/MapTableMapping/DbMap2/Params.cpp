/*
 * Defines the Params operations, keyed by owner and name together.
 */
#include "MapTableMapping/DbMap2/Params.h"

namespace DbMap2 {
namespace Params {

// The key macro already defines MakeKeyCondition, so adding DBMAP2_KEY_CONDITION would define it
// twice.
DBMAP2_TABLE_INFO(Params, DBMAP2_PARAMS_COLUMNS)
DBMAP2_OBJID_NAME_KEY_INFO(Params)
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace Params
}  // namespace DbMap2
