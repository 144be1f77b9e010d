#pragma once
// Mapping of the table Params of "data.db3": named typed values addressed by owner identifier and
// name.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_PARAMS_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ObjID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::String, 32) \
  COLUMN(std::int64_t, Type, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, Size, uorm::FieldType::Int64, 0) \
  NULLABLE(uorm::interface_mapper::Bytes, Value, uorm::FieldType::Blob, 0)

namespace DbMap2 {
namespace Params {

DBMAP2_CLEARING_ROW_INTERFACE_WITH_INFO_COLUMNS(DBMAP2_PARAMS_COLUMNS)

DBMAP2_OBJID_NAME_KEY_CLASSES()

class object_type : public detail::interface_type {
  DBMAP2_CLEARING_ROW_OBJECT(DBMAP2_PARAMS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS_AS(DBMAP2_PARAMS_COLUMNS, ::DbMap2::unit::kSpacedWhere, int, DBMAP2_OBJID_NAME_KEY_CONDITION_DECL)

}  // namespace Params
}  // namespace DbMap2
