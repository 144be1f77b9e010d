/*
 * Describes one database row to the mapping layer as an abstract interface, a class that stores
 * its values, and key types. The column set reads and writes rows through interface_type, while
 * the key set reads through iprimary_key; table ties both together, and TableResultHandler builds
 * on it to receive query results. The function templates at the end name columns for conditions
 * and sorting.
 */
#pragma once
// Mapping of the table CodeAttr of "CodeAttr.db3": one value of one attribute of one feature code
// per row, identified by a random identifier.

#include "Orm/Core/FieldType.h"
#include "Orm/Mapping/FieldSet.h"
#include "Orm/Mapping/IUniqueKey.h"
#include "Orm/Mapping/TableObjects.h"
#include "Orm/Query/PredicateBuilderImpl.h"

#include <boost/noncopyable.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>

namespace CodeAttrDB {
namespace CodeAttr {

namespace detail {

// table_info registers pointers to these accessors, so the mapping works with any class that
// implements them. The getters return references, which must not be used after the row is gone.
class interface_type {
 public:
  virtual ~interface_type() = default;
  virtual const boost::uuids::uuid& GetUUID() const = 0;
  virtual void SetUUID(const boost::uuids::uuid& value) = 0;
  virtual const std::string& GetCode_Name() const = 0;
  virtual void SetCode_Name(const std::string& value) = 0;
  virtual const std::string& GetAttribute_Name() const = 0;
  virtual void SetAttribute_Name(const std::string& value) = 0;
  virtual const std::string& GetAttribute_Value() const = 0;
  virtual void SetAttribute_Value(const std::string& value) = 0;
};

struct table_info : uorm::interface_mapper::FieldSet<interface_type> {
  table_info();
};

class iprimary_key : public Mapper::DB::IUniqueKey {
 public:
  virtual const boost::uuids::uuid& GetUUID() const = 0;
};

// This key is a view of a row, not a copy: the row must outlive it, and a later SetUUID on the row
// changes the key too.
class interface_based_primary_key : public iprimary_key, private boost::noncopyable {
 public:
  // The pointer must not be null, since GetUUID follows it unchecked.
  explicit interface_based_primary_key(const interface_type* row) : row(row) {}
  const boost::uuids::uuid& GetUUID() const override { return row->GetUUID(); }

 private:
  const interface_type* row;
};

struct primary_key_info : uorm::interface_mapper::FieldSet<iprimary_key> {
  primary_key_info();
};

}  // namespace detail

class ivalue_based_primary_key : public detail::iprimary_key {
 public:
  virtual void SetUUID(const boost::uuids::uuid& value) = 0;
};

namespace detail {

// Unlike the view above, this key stores its own identifier and needs no row.
class value_based_primary_key : public ivalue_based_primary_key {
 public:
  const boost::uuids::uuid& GetUUID() const override { return uuid; }
  void SetUUID(const boost::uuids::uuid& value) override { uuid = value; }

 private:
  // The braces zero the identifier, so a key that was never set holds the nil UUID.
  boost::uuids::uuid uuid{};
};

}  // namespace detail

class object_type : public detail::interface_type {
 public:
  object_type() = default;
  // Not explicit, so any implementation of the row interface converts to a stored copy.
  object_type(const detail::interface_type& other) { Assign(other); }
  // Because the copy operations are declared here, no move operations are generated: moving a row
  // copies its strings.
  object_type(const object_type& other) : detail::interface_type() { Assign(other); }
  object_type& operator=(const detail::interface_type& other) {
    Assign(other);
    return *this;
  }
  // The overload above does not count as a copy assignment, so this one is declared to send plain
  // copies through Assign as well.
  object_type& operator=(const object_type& other) {
    Assign(other);
    return *this;
  }

  const boost::uuids::uuid& GetUUID() const override { return uuid; }
  void SetUUID(const boost::uuids::uuid& value) override { uuid = value; }
  const std::string& GetCode_Name() const override { return codeName; }
  void SetCode_Name(const std::string& value) override { codeName = value; }
  const std::string& GetAttribute_Name() const override { return attributeName; }
  void SetAttribute_Name(const std::string& value) override { attributeName = value; }
  const std::string& GetAttribute_Value() const override { return attributeValue; }
  void SetAttribute_Value(const std::string& value) override { attributeValue = value; }

 private:
  // Reads through the virtual getters, so the source may be any implementation. A new column has
  // to be added here too, or copies would lose it.
  void Assign(const detail::interface_type& other) {
    uuid = other.GetUUID();
    codeName = other.GetCode_Name();
    attributeName = other.GetAttribute_Name();
    attributeValue = other.GetAttribute_Value();
  }

  boost::uuids::uuid uuid{};
  std::string codeName;
  std::string attributeName;
  std::string attributeValue;
};

struct table : uorm::interface_mapper::BasicTable<detail::table_info, detail::primary_key_info,
                                                  detail::iprimary_key, detail::interface_based_primary_key> {
};

struct TableResultHandler : uorm::interface_mapper::BasicTableResultHandler<table> {
  using BasicTableResultHandler::BasicTableResultHandler;
};

// The argument only has to be something that Queryable::Column accepts, such as the handler in
// FindAttributes. The names here must match those registered in table_info.
template <class T>
Queryable::ColumnRef UUID(const T& t) {
  return Queryable::Column(t, "UUID");
}
template <class T>
Queryable::ColumnRef Code_Name(const T& t) {
  return Queryable::Column(t, "Code_Name");
}
template <class T>
Queryable::ColumnRef Attribute_Name(const T& t) {
  return Queryable::Column(t, "Attribute_Name");
}
template <class T>
Queryable::ColumnRef Attribute_Value(const T& t) {
  return Queryable::Column(t, "Attribute_Value");
}

}  // namespace CodeAttr
}  // namespace CodeAttrDB

namespace _CodeAttrNS_ {

// The row class the storage works with.
class CodeAttr : public CodeAttrDB::CodeAttr::object_type {
 public:
  using CodeAttrDB::CodeAttr::object_type::object_type;
};

}  // namespace _CodeAttrNS_
