#pragma once
// Mapping of the table GeomObjectInfo of "data.db3": the code attributes of a shape as name and
// value texts; the key is the shape, so one Delete removes every attribute of the shape.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_GEOMOBJECTINFO_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ObjID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::String, 32) \
  COLUMN(std::string, Value, uorm::FieldType::String, 32)

namespace DbMap2 {
namespace GeomObjectInfo {

DBMAP2_CLEARING_ROW_INTERFACE(DBMAP2_GEOMOBJECTINFO_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ObjID)

class object_type : public detail::interface_type {
  DBMAP2_CLEARING_ROW_OBJECT(DBMAP2_GEOMOBJECTINFO_COLUMNS)
};

DBMAP2_TABLE_OBJECTS_AS(DBMAP2_GEOMOBJECTINFO_COLUMNS, ::DbMap2::unit::kSpacedWhere, int, )

}  // namespace GeomObjectInfo
}  // namespace DbMap2
