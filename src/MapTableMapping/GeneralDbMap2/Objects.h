#pragma once
// Mapping of the table Objects of "GenMapsData.db3": the index of which map holds which object.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define GENERALDBMAP2_OBJECTS_COLUMNS(COLUMN, NULLABLE)           \
  COLUMN(boost::uuids::uuid, ID, uorm::FieldType::Uuid, 0)        \
  COLUMN(boost::uuids::uuid, MapID, uorm::FieldType::Uuid, 0)     \
  COLUMN(std::string, Name, uorm::FieldType::Text, 0)             \
  COLUMN(double, CTime, uorm::FieldType::Double, 0)               \
  COLUMN(std::int64_t, OType, uorm::FieldType::Int64, 0)          \
  NULLABLE(std::string, Data, uorm::FieldType::Text, 0)

namespace GeneralDbMap2 {
namespace Objects {

DBMAP2_ROW_INTERFACE(GENERALDBMAP2_OBJECTS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_ROW_OBJECT(GENERALDBMAP2_OBJECTS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS(GENERALDBMAP2_OBJECTS_COLUMNS, " where", )
DBMAP2_FREE_KEY_MAKERS()

}  // namespace Objects
}  // namespace GeneralDbMap2
