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

DBMAP2_ROW_INTERFACE(DBMAP2_PARAMS_COLUMNS)

namespace detail {

class iprimary_key : public Mapper::DB::IUniqueKey {
 public:
  virtual const boost::uuids::uuid& GetObjID() const = 0;
  virtual const std::string& GetName() const = 0;
};

class interface_based_primary_key : public iprimary_key, private boost::noncopyable {
 public:
  explicit interface_based_primary_key(const interface_type* row) : row(row) {}
  const boost::uuids::uuid& GetObjID() const override { return row->GetObjID(); }
  const std::string& GetName() const override { return row->GetName(); }

 private:
  const interface_type* row;
};

struct primary_key_info : uorm::interface_mapper::FieldSet<iprimary_key> {
  primary_key_info();
};

}  // namespace detail

class ivalue_based_primary_key : public detail::iprimary_key {
 public:
  virtual void SetObjID(const boost::uuids::uuid& value) = 0;
  virtual void SetName(const std::string& value) = 0;
};

namespace detail {

class value_based_primary_key : public ivalue_based_primary_key {
 public:
  const boost::uuids::uuid& GetObjID() const override { return objId; }
  const std::string& GetName() const override { return name; }
  void SetObjID(const boost::uuids::uuid& value) override { objId = value; }
  void SetName(const std::string& value) override { name = value; }

 private:
  boost::uuids::uuid objId{};
  std::string name;
};

}  // namespace detail

class object_type : public detail::interface_type {
  DBMAP2_ROW_OBJECT(DBMAP2_PARAMS_COLUMNS)
};

// The key compares ObjID first, then Name (not the name order of the key description).
DBMAP2_TABLE_OBJECTS(DBMAP2_PARAMS_COLUMNS, ::DbMap2::unit::kSpacedWhere,
                     static Queryable::IPredicate* key_condition(const table& handler,
                                                                 const detail::iprimary_key& key);)

}  // namespace Params
}  // namespace DbMap2
