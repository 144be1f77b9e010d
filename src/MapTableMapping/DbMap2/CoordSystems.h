#pragma once
// Mapping of the table CoordSystems of "data.db3": the coordinate systems that the map's data is
// expressed in, at most one per system key.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_COORDSYSTEMS_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::String, 32) \
  COLUMN(std::string, Sys, uorm::FieldType::String, 32) \
  COLUMN(std::string, Zone, uorm::FieldType::String, 32) \
  COLUMN(std::string, VSys, uorm::FieldType::String, 32) \
  COLUMN(std::string, VZone, uorm::FieldType::String, 32) \
  COLUMN(std::int64_t, CoordSysType, uorm::FieldType::Int64, 8) \
  COLUMN(double, CTime, uorm::FieldType::Double, 0) \
  COLUMN(std::string, Transform, uorm::FieldType::Text, 0)

namespace DbMap2 {
namespace CoordSystems {

DBMAP2_ROW_INTERFACE(DBMAP2_COORDSYSTEMS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_ROW_OBJECT(DBMAP2_COORDSYSTEMS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS(DBMAP2_COORDSYSTEMS_COLUMNS, " where", )
DBMAP2_FREE_KEY_MAKERS()

}  // namespace CoordSystems
}  // namespace DbMap2
