#pragma once
// Mapping of the table ObjectSets of "data.db3": one row per link of a member shape into a
// polyline or parcel; the key is the set, so one Delete removes every link of the set.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_OBJECTSETS_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, SetID, uorm::FieldType::Uuid, 0) \
  NULLABLE(std::int64_t, SetOType, uorm::FieldType::Int64, 0) \
  COLUMN(boost::uuids::uuid, ObjID, uorm::FieldType::Uuid, 0) \
  NULLABLE(std::int64_t, ObjOType, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, ObjNum, uorm::FieldType::Int64, 0) \
  COLUMN(double, LinkTime, uorm::FieldType::Double, 0)

namespace DbMap2 {
namespace ObjectSets {

DBMAP2_CLEARING_ROW_INTERFACE(DBMAP2_OBJECTSETS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(SetID)

class object_type : public detail::interface_type {
  DBMAP2_CLEARING_ROW_OBJECT(DBMAP2_OBJECTSETS_COLUMNS)
};

DBMAP2_TABLE_OBJECTS_AS(DBMAP2_OBJECTSETS_COLUMNS, ::DbMap2::unit::kSpacedWhere, int, )

}  // namespace ObjectSets
}  // namespace DbMap2
