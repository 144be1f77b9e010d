#pragma once
// Mapping of the table Code of "Code.db3": one feature code per row, with five attribute names
// and their values, identified by a random identifier and unique by name.

#include "MapTableMapping/DbMap2/TableUnit.h"

// Columns in record order: value type, name, type code, declared size.
#define CODEDB_CODE_COLUMNS(COLUMN, NULLABLE)                              \
  COLUMN(boost::uuids::uuid, UUID, uorm::FieldType::Uuid, 0)                \
  COLUMN(std::string, Name, uorm::FieldType::String, 4096)                  \
  COLUMN(std::string, Symbol, uorm::FieldType::String, 4096)                \
  COLUMN(std::int64_t, Number, uorm::FieldType::Int64, 0)                   \
  COLUMN(std::string, Category, uorm::FieldType::String, 4096)              \
  COLUMN(std::string, Description, uorm::FieldType::String, 4096)           \
  COLUMN(std::string, Attribute_Name_1, uorm::FieldType::String, 4096)      \
  COLUMN(std::string, Attribute_Name_2, uorm::FieldType::String, 4096)      \
  COLUMN(std::string, Attribute_Name_3, uorm::FieldType::String, 4096)      \
  COLUMN(std::string, Attribute_Name_4, uorm::FieldType::String, 4096)      \
  COLUMN(std::string, Attribute_Name_5, uorm::FieldType::String, 4096)      \
  COLUMN(std::string, Attribute_Value_1, uorm::FieldType::String, 4096)     \
  COLUMN(std::string, Attribute_Value_2, uorm::FieldType::String, 4096)     \
  COLUMN(std::string, Attribute_Value_3, uorm::FieldType::String, 4096)     \
  COLUMN(std::string, Attribute_Value_4, uorm::FieldType::String, 4096)     \
  COLUMN(std::string, Attribute_Value_5, uorm::FieldType::String, 4096)

namespace CodeDB {
namespace Code {

DBMAP2_ROW_INTERFACE(CODEDB_CODE_COLUMNS)

DBMAP2_UUID_KEY_CLASSES(UUID)

class object_type : public detail::interface_type {
  DBMAP2_ROW_OBJECT(CODEDB_CODE_COLUMNS)
};

// Update and Delete report 1 when their statement ran to its end, 0 otherwise.
DBMAP2_TABLE_OBJECTS_AS(CODEDB_CODE_COLUMNS, " where", int, )

}  // namespace Code
}  // namespace CodeDB

namespace _CodeNS_ {

// The feature code as the rest of the program holds it.
class Code : public CodeDB::Code::object_type {
 public:
  using CodeDB::Code::object_type::object_type;
  ~Code() override = default;
};

}  // namespace _CodeNS_
