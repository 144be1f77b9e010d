#pragma once
// Mapping of the table GeometryObjects of "data.db3": one row per shape: points, polylines and
// parcels.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_GEOMETRYOBJECTS_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::String, 32) \
  COLUMN(double, CTime, uorm::FieldType::Double, 0) \
  COLUMN(std::int64_t, OType, uorm::FieldType::Int64, 0) \
  COLUMN(boost::uuids::uuid, Layer, uorm::FieldType::Uuid, 0) \
  NULLABLE(boost::uuids::uuid, GeodeticType, uorm::FieldType::Uuid, 0) \
  COLUMN(std::int64_t, Sign, uorm::FieldType::Int64, 0) \
  COLUMN(double, Length, uorm::FieldType::Double, 0) \
  COLUMN(double, Area, uorm::FieldType::Double, 0) \
  COLUMN(std::int64_t, RawCount, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, MediaCount, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, PicturesCount, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, CodeID, uorm::FieldType::Int64, 0) \
  NULLABLE(std::string, CodeName, uorm::FieldType::Text, 0) \
  NULLABLE(std::string, CodeDescription, uorm::FieldType::Text, 0) \
  NULLABLE(std::string, CodeCategory, uorm::FieldType::Text, 0) \
  NULLABLE(std::string, CodeComment, uorm::FieldType::Text, 0)

namespace DbMap2 {
namespace GeometryObjects {

DBMAP2_CLEARING_ROW_INTERFACE(DBMAP2_GEOMETRYOBJECTS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_CLEARING_ROW_OBJECT(DBMAP2_GEOMETRYOBJECTS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS_AS(DBMAP2_GEOMETRYOBJECTS_COLUMNS, ::DbMap2::unit::kSpacedWhere, int, )

}  // namespace GeometryObjects
}  // namespace DbMap2
