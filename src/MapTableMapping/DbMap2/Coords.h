/*
 * Declares the row interface, key, row object and table operations for coordinate records. One
 * column list feeds the interface, the row and the table objects, so a column is added or removed
 * there for all three. The list marks BaseCoordsID, BaseObjectID, CoordSysID and ExData as
 * nullable. Name is listed as an ordinary column, but the table description replaces its setter
 * with a nullable one, repeating the name, type and size; a change to that entry has to be made
 * there too.
 */
#pragma once
// Mapping of the table Coords of "data.db3": the coordinate records of the shapes, each naming its
// shape in GeomObjID.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in the order the table declares them: value type, name, type code, declared size.
#define DBMAP2_COORDS_COLUMNS(COLUMN, NULLABLE) \
  COLUMN(boost::uuids::uuid, ID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, Name, uorm::FieldType::String, 32) \
  COLUMN(double, CTime, uorm::FieldType::Double, 0) \
  COLUMN(boost::uuids::uuid, GeomObjID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::int64_t, CoordsNum, uorm::FieldType::Int64, 0) \
  NULLABLE(boost::uuids::uuid, BaseCoordsID, uorm::FieldType::Uuid, 0) \
  NULLABLE(boost::uuids::uuid, BaseObjectID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::string, AntID, uorm::FieldType::Text, 0) \
  COLUMN(double, AntHeight, uorm::FieldType::Double, 0) \
  COLUMN(std::int64_t, AntHeightMode, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, CoordsType, uorm::FieldType::Int64, 0) \
  NULLABLE(boost::uuids::uuid, CoordSysID, uorm::FieldType::Uuid, 0) \
  COLUMN(std::int64_t, DataType, uorm::FieldType::Int64, 0) \
  COLUMN(double, R1, uorm::FieldType::Double, 0) \
  COLUMN(double, R2, uorm::FieldType::Double, 0) \
  COLUMN(double, R3, uorm::FieldType::Double, 0) \
  COLUMN(std::int64_t, ErrorType, uorm::FieldType::Int64, 0) \
  COLUMN(double, C1, uorm::FieldType::Double, 0) \
  COLUMN(double, C2, uorm::FieldType::Double, 0) \
  COLUMN(double, C3, uorm::FieldType::Double, 0) \
  COLUMN(double, C4, uorm::FieldType::Double, 0) \
  COLUMN(double, C5, uorm::FieldType::Double, 0) \
  COLUMN(double, C6, uorm::FieldType::Double, 0) \
  COLUMN(double, C7, uorm::FieldType::Double, 0) \
  COLUMN(double, C8, uorm::FieldType::Double, 0) \
  COLUMN(double, C9, uorm::FieldType::Double, 0) \
  COLUMN(double, C10, uorm::FieldType::Double, 0) \
  COLUMN(double, HDOP, uorm::FieldType::Double, 0) \
  COLUMN(double, VDOP, uorm::FieldType::Double, 0) \
  COLUMN(double, TDOP, uorm::FieldType::Double, 0) \
  COLUMN(double, HRMS, uorm::FieldType::Double, 0) \
  COLUMN(double, VRMS, uorm::FieldType::Double, 0) \
  COLUMN(std::int64_t, GPSSats, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, GLOSats, uorm::FieldType::Int64, 0) \
  COLUMN(std::int64_t, Epochs, uorm::FieldType::Int64, 0) \
  NULLABLE(std::string, ExData, uorm::FieldType::Text, 0)

namespace DbMap2 {
namespace Coords {

// Has to precede object_type, which derives from the interface declared here.
DBMAP2_CLEARING_ROW_INTERFACE(DBMAP2_COORDS_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(ID)

class object_type : public detail::interface_type {
  DBMAP2_CLEARING_ROW_OBJECT(DBMAP2_COORDS_COLUMNS)
};

// The int is the result type of the operations and has to agree with the one given to
// DBMAP2_TABLE_OPERATIONS_AS in the source file, or declarations and definitions would differ.
DBMAP2_TABLE_OBJECTS_AS(DBMAP2_COORDS_COLUMNS, ::DbMap2::unit::kSpacedWhere, int, )

}  // namespace Coords
}  // namespace DbMap2
