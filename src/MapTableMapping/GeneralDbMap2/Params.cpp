/*
 * Expands the shared table macros for Params, keyed by owner identifier and name together.
 */
#include "MapTableMapping/GeneralDbMap2/Params.h"

namespace GeneralDbMap2 {
namespace Params {

DBMAP2_TABLE_INFO(Params, DBMAP2_PARAMS_COLUMNS)
DBMAP2_OBJID_NAME_KEY_INFO(Params)
DBMAP2_TABLE_OPERATIONS()
DBMAP2_FREE_KEY_MAKERS_DEF()

}  // namespace Params
}  // namespace GeneralDbMap2
