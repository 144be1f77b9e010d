#pragma once
// Mapping of the table Styles of "data.db3": the drawing styles of the layers.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_STYLES_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::String, 32) \
  COLUMN(std::string, Font, uorm::FieldType::String, 32) \
  COLUMN(std::string, Line, uorm::FieldType::String, 32) \
  COLUMN(std::int64_t, Color, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, Flags, uorm::FieldType::Int64, 0)

namespace DbMap2 {
namespace Styles {

DBMAP2_CLEARING_ROW_INTERFACE(DBMAP2_STYLES_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_CLEARING_ROW_OBJECT(DBMAP2_STYLES_COLUMNS)
};

DBMAP2_TABLE_OBJECTS_AS(DBMAP2_STYLES_COLUMNS, ::DbMap2::unit::kSpacedWhere, int, )

}  // namespace Styles
}  // namespace DbMap2
