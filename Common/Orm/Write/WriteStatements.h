#pragma once
// INSERT, UPDATE and DELETE of row objects of one mapped table. T is the table's `table` object
// type (see Mapping/TableObjects.h). Every value is bound as a "?" parameter; the columns and
// parameters follow the byte order of the column names.

#include "Orm/Core/FieldType.h"
#include "Orm/Mapping/FieldSet.h"
#include "Orm/Query/DeleteStatement.h"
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

}  // namespace detail

namespace detail {

template <class I>
using ColumnBinder = void (*)(uorm::IDbCommand&, int, const I&, const uorm::interface_mapper::FieldGetter<I>&);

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

// The binding of a column by its type code, chosen once so that a run of rows does not choose it
// again for each. std::logic_error "unknown type of DBField" for a code that cannot be bound.
template <class I>
ColumnBinder<I> BinderOf(const uorm::interface_mapper::FieldGetter<I>& getter) {
  typedef uorm::interface_mapper::AccessorKinds<I> K;
  namespace F = uorm::FieldType;
  switch (getter.GetType()) {
    case F::String:
    case F::Text:
      return &BindByKinds<typename K::TextGetter, typename K::NullableTextGetter, I>;
    case F::Blob:
      return &BindByKinds<typename K::BlobGetter, typename K::NullableBlobGetter, I>;
    case F::Uuid:
      return &BindByKinds<typename K::UuidGetter, typename K::NullableUuidGetter, I>;
    case F::DateTime:
      return &BindByKinds<typename K::DateTimeGetter, typename K::NullableDateTimeGetter, I>;
    case F::Int64:
      return &BindByKinds<typename K::Int64Getter, typename K::NullableInt64Getter, I>;
    case F::Double:
      return &BindByKinds<typename K::DoubleGetter, typename K::NullableDoubleGetter, I>;
    case F::ConvertedText:
      return &BindConvertedText<I>;
    default:
      throw std::logic_error("unknown type of DBField");
  }
}

}  // namespace detail

// Binds one column's value from the row by the column's type code and nullable flag.
// std::logic_error "unknown type of DBField" for a code that cannot be bound (8 among them).
template <class I>
void BindColumnValue(uorm::IDbCommand& command, int index, const I& row,
                     const uorm::interface_mapper::FieldGetter<I>& getter) {
  detail::BinderOf(getter)(command, index, row, getter);
}

namespace detail {

// The INSERT text of the table (generated columns left out); empty when the table has no getters.
template <class T>
std::string InsertText(uorm::IDbWrapper& connection, const T& table) {
  if (table.info.GetGetters().empty()) return std::string();
  std::string text = "insert into " + connection.QuoteName(table.info.GetName()) + "(";
  int written = 0;
  for (const auto& entry : table.info.GetGetters()) {
    if (entry.second.IsGenerated()) continue;
    if (written > 0) text += ", ";
    text += connection.QuoteName(entry.first);
    ++written;
  }
  text += ") values (?";
  for (int i = 1; i < written; ++i) text += ", ?";
  text += ")";
  return text;
}

}  // namespace detail

// The prepared INSERT of the table, nothing bound; empty when the table has no getters or the
// text does not prepare.
template <class T>
boost::shared_ptr<uorm::IDbCommand> MakeInsertCommand(uorm::IDbWrapper& connection, const T& table) {
  const std::string text = detail::InsertText(connection, table);
  if (text.empty()) return boost::shared_ptr<uorm::IDbCommand>();
  return connection.CreateCommand(text);
}

template <class T>
void BindInsertValues(uorm::IDbCommand& command, const typename T::interface_type& row, const T& table) {
  int index = command.FirstParameterIndex();
  for (const auto& entry : table.info.GetGetters()) {
    if (entry.second.IsGenerated()) continue;
    BindColumnValue(command, index++, row, entry.second);
  }
}

namespace detail {

// The setter of the row's generated 64-bit key, when the key is one such column; null otherwise.
template <class T>
typename uorm::interface_mapper::AccessorKinds<typename T::interface_type>::Int64Setter GeneratedKeySetter(
    const T& table, const typename T::primary_key_info& keyInfo) {
  typedef uorm::interface_mapper::AccessorKinds<typename T::interface_type> K;
  if (keyInfo.GetGetters().size() != 1) return nullptr;
  const std::string& keyColumn = keyInfo.GetGetters().begin()->first;
  for (const auto& entry : table.info.GetSetters()) {
    const auto& setter = entry.second;
    if (!setter.IsGenerated() || setter.GetType() != uorm::FieldType::Int64 || entry.first != keyColumn)
      continue;
    return uorm::interface_mapper::AccessorAs<typename K::Int64Setter>(setter.GetAccessor());
  }
  return nullptr;
}

}  // namespace detail

// Writes a generated row id back into the row when the key is one generated 64-bit column.
template <class T>
void StoreGeneratedKey(const T& table, const typename T::primary_key_info& keyInfo,
                       typename T::interface_type& row, std::int64_t rowId) {
  if (const auto setter = detail::GeneratedKeySetter(table, keyInfo)) (row.*setter)(rowId);
}

namespace detail {

template <class T, class Key>
Queryable::IPredicate* KeyComparison(const T& table, const uorm::interface_mapper::IBasicField* column,
                                     const Key& key, const uorm::interface_mapper::FieldGetter<Key>& getter) {
  typedef uorm::interface_mapper::AccessorKinds<Key> K;
  using uorm::interface_mapper::AccessorAs;
  namespace F = uorm::FieldType;
  const std::string* alias = &table.alias;
  const std::string* name = &table.info.GetName();
  switch (getter.GetType()) {
    case F::Uuid:
      return new Queryable::ComparisonPredicate<boost::uuids::uuid>(
          column, Queryable::Equal, (key.*AccessorAs<typename K::UuidGetter>(getter.GetAccessor()))(), alias,
          name);
    case F::String:
    case F::Text:
      return new Queryable::ComparisonPredicate<std::string>(
          column, Queryable::Equal, (key.*AccessorAs<typename K::TextGetter>(getter.GetAccessor()))(), alias,
          name);
    case F::Int64:
      return new Queryable::ComparisonPredicate<std::int64_t>(
          column, Queryable::Equal, (key.*AccessorAs<typename K::Int64Getter>(getter.GetAccessor()))(), alias,
          name);
    case F::DateTime:
      return new Queryable::ComparisonPredicate<uorm::TDateTime>(
          column, Queryable::Equal, (key.*AccessorAs<typename K::DateTimeGetter>(getter.GetAccessor()))(),
          alias, name);
    default:
      throw std::logic_error("unknown type of key field");
  }
}

}  // namespace detail

// The condition that every key column equals the key's value; the caller deletes it.
template <class T>
Queryable::IPredicate* MakeKeyPredicate(const T& table, const typename T::iprimary_key& key) {
  typename T::primary_key_info keyInfo;
  std::unique_ptr<Queryable::IPredicate> result;
  for (const auto& entry : keyInfo.GetGetters()) {
    const auto* column = table.info.FindGetter(entry.first);
    if (column == nullptr) throw std::logic_error("uorm: key column " + entry.first + " is not in the table");
    Queryable::AddPredicate(result, detail::KeyComparison(table, column, key, entry.second));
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

namespace detail {

// What an insert of T needs: the table and key descriptions, the binding of each column and the
// setter of a generated key. A single-row insert makes its own and lets it go when it returns; a
// PreparedInsert keeps one for its rows. It holds nothing of a connection: each connection makes
// the text in its own quoting.
template <class T>
struct InsertPlan {
  typedef typename T::interface_type I;
  struct Column {
    ColumnBinder<I> bind;
    const uorm::interface_mapper::FieldGetter<I>* getter;
  };

  InsertPlan() {
    for (const auto& entry : table.info.GetGetters())
      if (!entry.second.IsGenerated()) columns.push_back({BinderOf(entry.second), &entry.second});
    keySetter = GeneratedKeySetter(table, keyInfo);
  }

  void Bind(uorm::IDbCommand& command, const I& row) const {
    int index = command.FirstParameterIndex();
    for (const Column& column : columns) column.bind(command, index++, row, *column.getter);
  }

  void StoreKey(I& row, std::int64_t rowId) const {
    if (keySetter != nullptr) (row.*keySetter)(rowId);
  }

  T table;
  typename T::primary_key_info keyInfo;
  std::vector<Column> columns;
  typename uorm::interface_mapper::AccessorKinds<I>::Int64Setter keySetter = nullptr;
};

}  // namespace detail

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

template <class T>
int Delete(uorm::IDbWrapper& connection, typename T::interface_type& row) {
  typename T::interface_based_primary_key key(&row);
  return DeleteByKey<T>(connection, key);
}

// One INSERT statement prepared once and run for many rows (bulk loads).
template <class T>
class PreparedInsert {
 public:
  explicit PreparedInsert(uorm::IDbWrapper& connection)
      : command(MakeInsertCommand(connection, plan.table)) {}

  bool IsValid() const { return static_cast<bool>(command); }

  bool Insert(typename T::interface_type& row) {
    if (!command) return false;
    command->Reset();
    command->ClearBindings();
    plan.Bind(*command, row);
    if (!command->ExecuteNonQuery()) return false;
    plan.StoreKey(row, command->LastInsertRowId());
    return true;
  }

 private:
  const detail::InsertPlan<T> plan;
  boost::shared_ptr<uorm::IDbCommand> command;
};

}  // namespace DB
}  // namespace Mapper
