#pragma once
// Mapping of the table Layers of "data.db3": one row per layer of the map with its number, kind,
// state bits, coordinate system and style.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_LAYERS_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::String, 32) \
  COLUMN(double, CTime, uorm::FieldType::Double, 0) \
  COLUMN(boost::uuids::uuid, MapID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::int64_t, LayerNum, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, LayerType, uorm::FieldType::Int64, 8) \
  COLUMN(std::int64_t, State, uorm::FieldType::Int64, 0) \
  NULLABLE(boost::uuids::uuid, StyleID, uorm::FieldType::Uuid, 0) \
  COLUMN(boost::uuids::uuid, CoordSysID, uorm::FieldType::Uuid, 0)

namespace DbMap2 {
namespace Layers {

DBMAP2_CLEARING_ROW_INTERFACE(DBMAP2_LAYERS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_CLEARING_ROW_OBJECT(DBMAP2_LAYERS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS_AS(DBMAP2_LAYERS_COLUMNS, ::DbMap2::unit::kSpacedWhere, int, )

}  // namespace Layers
}  // namespace DbMap2
