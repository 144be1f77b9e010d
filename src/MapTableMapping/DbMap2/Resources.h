#pragma once
// Mapping of the table Resources of "data.db3": the files attached to the map or to one of its
// shapes.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_RESOURCES_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::String, 32) \
  COLUMN(std::int64_t, OType, uorm::FieldType::Int64, 0) \
  COLUMN(double, CTime, uorm::FieldType::Double, 0) \
  NULLABLE(boost::uuids::uuid, ObjID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::int64_t, StorePlace, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, DataSource, uorm::FieldType::Int64, 0) \
  COLUMN(std::string, Path, uorm::FieldType::Text, 0)

namespace DbMap2 {
namespace Resources {
class object_type;
}
// A resource whose owner cannot be replaced is left without one rather than with the old owner.
template <>
struct unit::ClearsOnFailedSet<Resources::object_type> : std::true_type {};

namespace Resources {

DBMAP2_ROW_INTERFACE(DBMAP2_RESOURCES_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_ROW_OBJECT(DBMAP2_RESOURCES_COLUMNS)
};

DBMAP2_TABLE_OBJECTS(DBMAP2_RESOURCES_COLUMNS, " where", )
DBMAP2_FREE_KEY_MAKERS()

}  // namespace Resources
}  // namespace DbMap2
