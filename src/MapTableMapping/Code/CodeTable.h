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

// The code's accessors in record order, each named apart from its column: type, column,
// accessor name.
#define CODEDB_CODE_ACCESSORS(ACCESSOR)              \
  ACCESSOR(boost::uuids::uuid, UUID, Uuid)           \
  ACCESSOR(std::string, Name, Name)                  \
  ACCESSOR(std::string, Symbol, Symbol)              \
  ACCESSOR(std::int64_t, Number, Number)             \
  ACCESSOR(std::string, Category, Category)          \
  ACCESSOR(std::string, Description, Description)    \
  ACCESSOR(std::string, Attribute_Name_1, AttrName1) \
  ACCESSOR(std::string, Attribute_Name_2, AttrName2) \
  ACCESSOR(std::string, Attribute_Name_3, AttrName3) \
  ACCESSOR(std::string, Attribute_Name_4, AttrName4) \
  ACCESSOR(std::string, Attribute_Name_5, AttrName5) \
  ACCESSOR(std::string, Attribute_Value_1, AttrValue1) \
  ACCESSOR(std::string, Attribute_Value_2, AttrValue2) \
  ACCESSOR(std::string, Attribute_Value_3, AttrValue3) \
  ACCESSOR(std::string, Attribute_Value_4, AttrValue4) \
  ACCESSOR(std::string, Attribute_Value_5, AttrValue5)

// The columns whose short name differs from the column's: the record's operations are named as
// the columns (the table description and the key bind them); the short pair forwards to them.
#define CODEDB_CODE_COLUMN_ALIASES(ALIAS)                                       \
  ALIAS(boost::uuids::uuid, UUID, Uuid)                                         \
  ALIAS(std::string, Attribute_Name_1, AttrName1)                               \
  ALIAS(std::string, Attribute_Name_2, AttrName2)                               \
  ALIAS(std::string, Attribute_Name_3, AttrName3)                               \
  ALIAS(std::string, Attribute_Name_4, AttrName4)                               \
  ALIAS(std::string, Attribute_Name_5, AttrName5)                               \
  ALIAS(std::string, Attribute_Value_1, AttrValue1)                             \
  ALIAS(std::string, Attribute_Value_2, AttrValue2)                             \
  ALIAS(std::string, Attribute_Value_3, AttrValue3)                             \
  ALIAS(std::string, Attribute_Value_4, AttrValue4)                             \
  ALIAS(std::string, Attribute_Value_5, AttrValue5)

#define CODEDB_DECLARE_ACCESSOR(T, Column, Name)                         \
  virtual ::DbMap2::unit::Pass<T>::type Get##Column() const = 0;         \
  virtual void Set##Column(::DbMap2::unit::Pass<T>::type value) = 0;
#define CODEDB_COLUMN_ALIAS(T, Column, Name)                                             \
  ::DbMap2::unit::Pass<T>::type Get##Name() const { return Get##Column(); }              \
  void Set##Name(::DbMap2::unit::Pass<T>::type value) { Set##Column(value); }
#define CODEDB_DEFINE_ACCESSOR(T, Column, Name)                                          \
  ::DbMap2::unit::Pass<T>::type Get##Column() const override { return m##Name; }          \
  void Set##Column(::DbMap2::unit::Pass<T>::type value) override { m##Name = value; }
#define CODEDB_MEMBER(T, Column, Name) T m##Name{};
#define CODEDB_COPY(T, Column, Name) m##Name = other.Get##Column();

namespace CodeDB {
namespace Code {

namespace detail {
class interface_type {
 public:
  virtual ~interface_type() = default;
  CODEDB_CODE_ACCESSORS(CODEDB_DECLARE_ACCESSOR)
  CODEDB_CODE_COLUMN_ALIASES(CODEDB_COLUMN_ALIAS)
};
struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info();
  // Fills the description: the table "Code" and its sixteen columns.
  void DefineColumns();
};
}  // namespace detail

DBMAP2_UUID_KEY_CLASSES(UUID)

class object_type : public detail::interface_type {
 public:
  object_type() = default;
  object_type(const detail::interface_type& other) { Assign(other); }
  object_type(const object_type& other) : detail::interface_type() { Assign(other); }
  object_type& operator=(const object_type& other) {
    Assign(other);
    return *this;
  }
  CODEDB_CODE_ACCESSORS(CODEDB_DEFINE_ACCESSOR)

 private:
  void Assign(const detail::interface_type& other) { CODEDB_CODE_ACCESSORS(CODEDB_COPY) }
  CODEDB_CODE_ACCESSORS(CODEDB_MEMBER)
};

// Update and Delete report 1 when their statement ran to its end, 0 otherwise.
DBMAP2_TABLE_OBJECTS_AS(CODEDB_CODE_COLUMNS, " where", int, )
DBMAP2_FREE_KEY_MAKERS()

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
