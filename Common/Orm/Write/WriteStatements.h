#pragma once
// INSERT, UPDATE and DELETE of row objects of one mapped table. T is the table's `table` object
// type (see Mapping/TableObjects.h). Every value is bound as a "?" parameter; the columns and
// parameters follow the byte order of the column names.

#include "Orm/Core/FieldType.h"
#include "Orm/Mapping/FieldSet.h"
#include "Orm/Query/DeleteStatement.h"
#include "Orm/Query/PredicateBuilderImpl.h"
#include "Orm/Query/Predicates.h"
#include "Orm/Sqlite/IDbCommand.h"
#include "Orm/Sqlite/IDbWrapper.h"

#include <boost/shared_ptr.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Mapper {
namespace DB {

namespace detail {

inline int BindPlain(uorm::IDbCommand& c, int i, const std::string& v) { return c.BindText(i, v); }
inline int BindPlain(uorm::IDbCommand& c, int i, const uorm::interface_mapper::Bytes& v) {
  return c.BindBlob(i, v);
}
inline int BindPlain(uorm::IDbCommand& c, int i, const boost::uuids::uuid& v) { return c.BindUuid(i, v); }
inline int BindPlain(uorm::IDbCommand& c, int i, const uorm::TDateTime& v) { return c.BindDateTime(i, v); }
inline int BindPlain(uorm::IDbCommand& c, int i, std::int64_t v) { return c.BindInt64(i, v); }
inline int BindPlain(uorm::IDbCommand& c, int i, double v) { return c.BindDouble(i, v); }

template <class V>
int BindNullable(uorm::IDbCommand& c, int i, const boost::shared_ptr<V>& v) {
  return v ? BindPlain(c, i, *v) : c.BindNull(i);
}

template <class Kind, class Nullable, class I>
void BindByKinds(uorm::IDbCommand& command, int index, const I& row,
                 const uorm::interface_mapper::FieldGetter<I>& getter) {
  using uorm::interface_mapper::AccessorAs;
  if (getter.IsNullable()) {
    BindNullable(command, index, (row.*AccessorAs<Nullable>(getter.GetAccessor()))());
  } else {
    BindPlain(command, index, (row.*AccessorAs<Kind>(getter.GetAccessor()))());
  }
}

template <class I>
void BindConvertedText(uorm::IDbCommand& command, int index, const I& row,
                       const uorm::interface_mapper::FieldGetter<I>& getter) {
  typedef uorm::interface_mapper::AccessorKinds<I> K;
  using uorm::interface_mapper::AccessorAs;
  if (getter.IsNullable()) {
    const auto& renderer = AccessorAs<typename K::NullableTextRenderer>(getter.GetAccessor());
    if (renderer->IsNull(row)) {
      command.BindNull(index);
    } else {
      command.BindText(index, renderer->Render(row));
    }
  } else {
    command.BindText(index, AccessorAs<typename K::TextRenderer>(getter.GetAccessor())->Render(row));
  }
}

}  // namespace detail

// Binds one column's value from the row by the column's type code and nullable flag.
// std::logic_error "unknown type of DBField" for a code that cannot be bound (8 among them).
template <class I>
void BindColumnValue(uorm::IDbCommand& command, int index, const I& row,
                     const uorm::interface_mapper::FieldGetter<I>& getter) {
  typedef uorm::interface_mapper::AccessorKinds<I> K;
  namespace F = uorm::FieldType;
  switch (getter.GetType()) {
    case F::String:
    case F::Text:
      return detail::BindByKinds<typename K::TextGetter, typename K::NullableTextGetter>(command, index, row,
                                                                                        getter);
    case F::Blob:
      return detail::BindByKinds<typename K::BlobGetter, typename K::NullableBlobGetter>(command, index, row,
                                                                                        getter);
    case F::Uuid:
      return detail::BindByKinds<typename K::UuidGetter, typename K::NullableUuidGetter>(command, index, row,
                                                                                        getter);
    case F::DateTime:
      return detail::BindByKinds<typename K::DateTimeGetter, typename K::NullableDateTimeGetter>(command, index,
                                                                                                row, getter);
    case F::Int64:
      return detail::BindByKinds<typename K::Int64Getter, typename K::NullableInt64Getter>(command, index, row,
                                                                                          getter);
    case F::Double:
      return detail::BindByKinds<typename K::DoubleGetter, typename K::NullableDoubleGetter>(command, index,
                                                                                            row, getter);
    case F::ConvertedText:
      return detail::BindConvertedText(command, index, row, getter);
    default:
      throw std::logic_error("unknown type of DBField");
  }
}

// The prepared INSERT of the table (generated columns left out), nothing bound; empty when the
// table has no getters or the text does not prepare.
template <class T>
boost::shared_ptr<uorm::IDbCommand> MakeInsertCommand(uorm::IDbWrapper& connection, const T& table) {
  if (table.info.GetGetters().empty()) return boost::shared_ptr<uorm::IDbCommand>();
  std::stringstream text;
  text << "insert into " << connection.QuoteName(table.info.GetName()) << "(";
  int written = 0;
  for (const auto& entry : table.info.GetGetters()) {
    if (entry.second.IsGenerated()) continue;
    if (written > 0) text << ", ";
    text << connection.QuoteName(entry.first);
    ++written;
  }
  text << ") values (?";
  for (int i = 1; i < written; ++i) text << ", ?";
  text << ")";
  return connection.CreateCommand(text.str());
}

template <class T>
void BindInsertValues(uorm::IDbCommand& command, const typename T::interface_type& row, const T& table) {
  int index = command.FirstParameterIndex();
  for (const auto& entry : table.info.GetGetters()) {
    if (entry.second.IsGenerated()) continue;
    BindColumnValue(command, index++, row, entry.second);
  }
}

// Writes a generated row id back into the row when the key is one generated 64-bit column.
template <class T>
void StoreGeneratedKey(const T& table, const typename T::primary_key_info& keyInfo,
                       typename T::interface_type& row, std::int64_t rowId) {
  typedef uorm::interface_mapper::AccessorKinds<typename T::interface_type> K;
  if (keyInfo.GetGetters().size() != 1) return;
  const std::string& keyColumn = keyInfo.GetGetters().begin()->first;
  for (const auto& entry : table.info.GetSetters()) {
    const auto& setter = entry.second;
    if (!setter.IsGenerated() || setter.GetType() != uorm::FieldType::Int64 || entry.first != keyColumn)
      continue;
    (row.*uorm::interface_mapper::AccessorAs<typename K::Int64Setter>(setter.GetAccessor()))(rowId);
    return;
  }
}

namespace detail {

// The equality of a key column's reference with the key's value for it. A key column of a type
// that no comparison takes is refused as the binding refuses it.
template <class Key>
Queryable::IPredicate* KeyEquality(Queryable::IPredicateBuilder& column, const Key& key,
                                   const uorm::interface_mapper::FieldGetter<Key>& getter) {
  typedef uorm::interface_mapper::AccessorKinds<Key> K;
  using uorm::interface_mapper::AccessorAs;
  namespace F = uorm::FieldType;
  switch (getter.GetType()) {
    case F::Uuid:
      return column.Equal((key.*AccessorAs<typename K::UuidGetter>(getter.GetAccessor()))());
    case F::String:
    case F::Text:
      return column.Equal((key.*AccessorAs<typename K::TextGetter>(getter.GetAccessor()))());
    case F::Int64:
      return column.Equal((key.*AccessorAs<typename K::Int64Getter>(getter.GetAccessor()))());
    case F::DateTime:
      return column.Equal((key.*AccessorAs<typename K::DateTimeGetter>(getter.GetAccessor()))());
    default:
      throw std::logic_error("unknown type of DBField");
  }
}

}  // namespace detail

// The condition that every key column equals the key's value, in key order; the caller deletes
// it. A key column the table does not declare throws as Queryable::Column does.
template <class T>
Queryable::IPredicate* MakeKeyPredicate(const T& table, const typename T::iprimary_key& key) {
  typename T::primary_key_info keyInfo;
  std::unique_ptr<Queryable::IPredicate> result;
  for (const auto& entry : keyInfo.GetGetters()) {
    const Queryable::ColumnRef column = Queryable::Column(table, entry.first);
    Queryable::AddPredicate(result, detail::KeyEquality(*column, key, entry.second));
  }
  return result.release();
}

namespace detail {

// Table families write their UPDATE condition after " where" or after " where " (both prepare on
// SQLite); a table object with a static `update_where` text picks its own, others get " where".
template <class T, class = void>
struct UpdateWhere {
  static const char* Text() { return " where"; }
};
template <class T>
struct UpdateWhere<T, std::void_t<decltype(T::update_where)>> {
  static const char* Text() { return T::update_where; }
};

// The key condition of Update and Delete: a table object with a static `key_condition` gives its
// own (a key whose columns are not compared in name order); others compare every key column.
template <class T, class = void>
struct KeyCondition {
  static Queryable::IPredicate* Make(const T& table, const typename T::iprimary_key& key) {
    return MakeKeyPredicate(table, key);
  }
};
template <class T>
struct KeyCondition<T, std::void_t<decltype(&T::key_condition)>> {
  static Queryable::IPredicate* Make(const T& table, const typename T::iprimary_key& key) {
    return T::key_condition(table, key);
  }
};

}  // namespace detail

// The prepared UPDATE of every column of the row where the key matches, all bound.
template <class T>
boost::shared_ptr<uorm::IDbCommand> MakeUpdateCommand(uorm::IDbWrapper& connection, const T& table,
                                                      const typename T::interface_type& row,
                                                      const typename T::iprimary_key& key) {
  if (table.info.GetGetters().empty()) return boost::shared_ptr<uorm::IDbCommand>();
  std::unique_ptr<Queryable::IPredicate> condition(detail::KeyCondition<T>::Make(table, key));
  std::stringstream text;
  text << "update " << connection.QuoteName(table.info.GetName()) << " set ";
  bool first = true;
  for (const auto& entry : table.info.GetGetters()) {
    if (!first) text << ", ";
    first = false;
    text << connection.QuoteName(entry.first) << "=?";
  }
  text << detail::UpdateWhere<T>::Text();
  condition->WriteTo(connection, text);
  boost::shared_ptr<uorm::IDbCommand> command = connection.CreateCommand(text.str());
  if (!command) return command;
  int index = command->FirstParameterIndex();
  for (const auto& entry : table.info.GetGetters()) BindColumnValue(*command, index++, row, entry.second);
  condition->BindTo(*command, index);
  return command;
}

// Inserts the row; a generated 64-bit key is written back. True when the statement completed.
// The statement is prepared for this row and finalized when it returns; a column that cannot be
// bound is met only once the statement prepared, so a table the file lacks is a plain false.
template <class T>
bool Insert(uorm::IDbWrapper& connection, typename T::interface_type& row) {
  T table;
  boost::shared_ptr<uorm::IDbCommand> command = MakeInsertCommand(connection, table);
  if (!command) return false;
  BindInsertValues(*command, row, table);
  if (!command->ExecuteNonQuery()) return false;
  typename T::primary_key_info keyInfo;
  StoreGeneratedKey(table, keyInfo, row, command->LastInsertRowId());
  return true;
}

// 1 when the statement completed (also when no row had the key), 0 otherwise.
template <class T>
int Update(uorm::IDbWrapper& connection, const typename T::interface_type& row,
           const typename T::iprimary_key& key) {
  T table;
  boost::shared_ptr<uorm::IDbCommand> command = MakeUpdateCommand(connection, table, row, key);
  if (!command) return 0;
  return command->ExecuteNonQuery() ? 1 : 0;
}

template <class T>
int Update(uorm::IDbWrapper& connection, typename T::interface_type& row) {
  typename T::interface_based_primary_key key(&row);
  return Update<T>(connection, row, key);
}

namespace detail {

// The DELETE of the row whose key equals the given one; 1 when the statement completed (also
// when no row had the key), 0 otherwise. Delete and the table units' own deletes by key run it.
template <class T>
int DeleteByKey(uorm::IDbWrapper& connection, const typename T::iprimary_key& key) {
  T table;
  std::unique_ptr<Queryable::IPredicate> condition(detail::KeyCondition<T>::Make(table, key));
  std::stringstream text;
  uorm::BuildDeleteStatement(connection, text, table.info.GetName());
  condition->WriteTo(connection, text);
  boost::shared_ptr<uorm::IDbCommand> command = connection.CreateCommand(text.str());
  if (!command) return 0;
  condition->BindTo(*command, command->FirstParameterIndex());
  return command->ExecuteNonQuery() ? 1 : 0;
}

}  // namespace detail

template <class T>
int Delete(uorm::IDbWrapper& connection, typename T::interface_type& row) {
  typename T::interface_based_primary_key key(&row);
  return detail::DeleteByKey<T>(connection, key);
}

}  // namespace DB
}  // namespace Mapper
