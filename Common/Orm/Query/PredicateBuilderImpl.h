/*
 * Implements the column reference over three borrowed pointers: the field, the alias and the table
 * name. Column looks a field up by name in a table object and wraps the result for sharing; the
 * methods and the free functions below then make predicates from it. The pointers are handed on to
 * those predicates, so the table object has to outlive the reference and everything built from it.
 */
#pragma once

#include "Orm/Query/IPredicateBuilder.h"

#include <boost/noncopyable.hpp>

#include <set>
#include <stdexcept>
#include <vector>

namespace Queryable {

// Not copyable; share a reference through ColumnRef instead.
class PredicateBuilderImpl : public virtual IPredicateBuilder, private boost::noncopyable {
 public:
  PredicateBuilderImpl(const uorm::interface_mapper::IBasicField* column, const std::string* alias,
                       const std::string* tableName)
      : column(column), alias(alias), tableName(tableName) {}

  IPredicate* FieldEqual(const boost::shared_ptr<IPredicateBuilder>& other) override;
  IPredicate* Equal(const boost::uuids::uuid& value) override;
  IPredicate* Equal(const uorm::TDateTime& value) override;
  IPredicate* Equal(const std::string& value) override;
  IPredicate* Equal(std::int64_t value) override;
  IPredicate* NotEqual(const uorm::TDateTime& value) override;
  IPredicate* NotEqual(const std::string& value) override;
  IPredicate* NotEqual(std::int64_t value) override;
  IPredicate* LessOrEqual(const uorm::TDateTime& value) override;
  IPredicate* LessOrEqual(std::int64_t value) override;
  IPredicate* GreaterOrEqual(const uorm::TDateTime& value) override;
  IPredicate* GreaterOrEqual(std::int64_t value) override;
  IPredicate* FieldLess(const boost::shared_ptr<IPredicateBuilder>& other) override;
  IPredicate* Less(const uorm::TDateTime& value) override;
  IPredicate* Less(std::int64_t value) override;
  IPredicate* Greater(const uorm::TDateTime& value) override;
  IPredicate* Greater(std::int64_t value) override;
  IPredicate* IsNotNull() override;
  IPredicate* IsNull() override;
  IOrderByEntry* OrderBy(bool descending) override;
  const uorm::interface_mapper::IBasicField* GetField() override { return column; }
  const std::string* GetAlias() override { return alias; }
  const std::string* GetTableName() override { return tableName; }

 private:
  // The body is in the .cpp file, so only code there can instantiate it.
  template <class T>
  IPredicate* Compare(int type, const T& value);
  IPredicate* CompareFields(int type, const boost::shared_ptr<IPredicateBuilder>& other);

  const uorm::interface_mapper::IBasicField* column;
  // Pointers and not copies: a change to the table's alias shows in text written afterwards. Null
  // is written like an empty string.
  const std::string* alias;
  const std::string* tableName;
};

// A new column reference over a column of a table object (alias first, then its description).
IPredicateBuilder* CreatePredicateBuilder(const uorm::interface_mapper::IBasicField* column,
                                          const std::string* alias, const std::string* tableName);

// The reference of a column of a table object or result handler; std::logic_error for a column
// that the table does not declare.
template <class TableObject>
ColumnRef Column(const TableObject& table, const std::string& name) {
  // The lookup runs when the reference is made, so a wrong column name fails here and not when
  // SQLite prepares the statement.
  const auto* getter = table.info.FindGetter(name);
  if (getter == nullptr)
    throw std::logic_error("uorm: no column " + name + " in table " + table.info.GetName());
  // Takes addresses inside the table object, so do not pass a temporary: the reference would point
  // to a destroyed alias.
  return ColumnRef(CreatePredicateBuilder(getter, &table.alias, &table.info.GetName()));
}

// The pattern is bound as a parameter, so quotes in it need no doubling.
IPredicate* Like(const ColumnRef& column, const std::string& pattern);
// Rows whose column is NULL match neither Like nor NotLike.
IPredicate* NotLike(const ColumnRef& column, const std::string& pattern);
// LIKE that matches the text literally ("%" and "_" in it are escaped), still ignoring the case
// of ASCII letters as LIKE does.
IPredicate* LikeLiteral(const ColumnRef& column, const std::string& text);
// Use the result only in a LIKE whose ESCAPE clause names the same character; LikeLiteral does so
// with the backslash.
std::string EscapeLikePattern(const std::string& text, char escape = '\\');
// The list is copied, so the caller may change or drop it afterwards. Each value takes one
// parameter, and long lists count against SQLite's limit on parameters per statement.
IPredicate* In(const ColumnRef& column, const std::vector<std::int64_t>& values);
IPredicate* In(const ColumnRef& column, const std::set<std::int64_t>& values);
IPredicate* NotIn(const ColumnRef& column, const std::vector<std::int64_t>& values);

}  // namespace Queryable
