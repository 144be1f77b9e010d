#pragma once
// Mapping of the table Maps of "data.db3": tables of the map itself: one row naming the map, its
// times, coordinate system, scale and centre.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_MAPS_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::Text, 0) \
  COLUMN(double, CTime, uorm::FieldType::Double, 0) \
  COLUMN(double, ATime, uorm::FieldType::Double, 0) \
  NULLABLE(std::string, BriefName, uorm::FieldType::Text, 0) \
  COLUMN(std::int64_t, MapType, uorm::FieldType::Int64, 8) \
  COLUMN(std::int64_t, Current, uorm::FieldType::Int64, 8) \
  COLUMN(boost::uuids::uuid, CoordSysID, uorm::FieldType::Uuid, 0) \
  COLUMN(double, Scale, uorm::FieldType::Double, 0) \
  COLUMN(double, CentreR1, uorm::FieldType::Double, 0) \
  COLUMN(double, CentreR2, uorm::FieldType::Double, 0)

namespace DbMap2 {
namespace Maps {

DBMAP2_CLEARING_ROW_INTERFACE_WITH_INFO_COLUMNS(DBMAP2_MAPS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_CLEARING_ROW_OBJECT(DBMAP2_MAPS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS_AS(DBMAP2_MAPS_COLUMNS, ::DbMap2::unit::kSpacedWhere, int, )

}  // namespace Maps
}  // namespace DbMap2
