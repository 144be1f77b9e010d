/*
 * Defines the GeomObjectInfo table description and row operations, keyed by ObjID, the owning
 * shape.
 */
#include "MapTableMapping/DbMap2/GeomObjectInfo.h"

namespace DbMap2 {
namespace GeomObjectInfo {

DBMAP2_TABLE_INFO(GeomObjectInfo, DBMAP2_GEOMOBJECTINFO_COLUMNS)
DBMAP2_UUID_KEY_INFO(GeomObjectInfo, ObjID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace GeomObjectInfo
}  // namespace DbMap2
