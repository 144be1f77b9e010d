/*
 * Defines the GeometryObjects table description, its ID key and operations that return int.
 */
#include "MapTableMapping/DbMap2/GeometryObjects.h"

namespace DbMap2 {
namespace GeometryObjects {

DBMAP2_TABLE_INFO(GeometryObjects, DBMAP2_GEOMETRYOBJECTS_COLUMNS)
DBMAP2_UUID_KEY_INFO(GeometryObjects, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace GeometryObjects
}  // namespace DbMap2
