/*
 * Describes what one column can produce: conditions on a value, on another column or on NULL, and
 * sort entries. The overload chosen by the value's type decides how the value is bound later. The
 * getters at the end let other code, such as Like and In, build predicates for the same column
 * without knowing the implementing class.
 */
#pragma once
// A column reference: creates the predicates and order-by entries of one column. Every predicate
// it creates is a new object owned by the caller.

#include "Orm/Core/TDateTime.h"
#include "Orm/Mapping/IBasicField.h"

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>

namespace Queryable {

class IPredicate;
class IOrderByEntry;

class IPredicateBuilder {
 public:
  virtual ~IPredicateBuilder() = default;
  // Compares two columns, so the condition holds no value to bind.
  virtual IPredicate* FieldEqual(const boost::shared_ptr<IPredicateBuilder>& other) = 0;
  virtual IPredicate* Equal(const boost::uuids::uuid& value) = 0;
  virtual IPredicate* Equal(const uorm::TDateTime& value) = 0;
  virtual IPredicate* Equal(const std::string& value) = 0;
  virtual IPredicate* Equal(std::int64_t value) = 0;
  virtual IPredicate* NotEqual(const uorm::TDateTime& value) = 0;
  virtual IPredicate* NotEqual(const std::string& value) = 0;
  virtual IPredicate* NotEqual(std::int64_t value) = 0;
  virtual IPredicate* LessOrEqual(const uorm::TDateTime& value) = 0;
  virtual IPredicate* LessOrEqual(std::int64_t value) = 0;
  virtual IPredicate* GreaterOrEqual(const uorm::TDateTime& value) = 0;
  virtual IPredicate* GreaterOrEqual(std::int64_t value) = 0;
  virtual IPredicate* FieldLess(const boost::shared_ptr<IPredicateBuilder>& other) = 0;
  virtual IPredicate* Less(const uorm::TDateTime& value) = 0;
  virtual IPredicate* Less(std::int64_t value) = 0;
  virtual IPredicate* Greater(const uorm::TDateTime& value) = 0;
  virtual IPredicate* Greater(std::int64_t value) = 0;
  virtual IPredicate* IsNotNull() = 0;
  virtual IPredicate* IsNull() = 0;
  virtual IOrderByEntry* OrderBy(bool descending) = 0;
  virtual const uorm::interface_mapper::IBasicField* GetField() = 0;
  virtual const std::string* GetAlias() = 0;
  virtual const std::string* GetTableName() = 0;
};

// Shared, so one reference can serve several conditions. The predicates take the field, alias and
// table name pointers out of it, not the reference itself.
typedef boost::shared_ptr<IPredicateBuilder> ColumnRef;

}  // namespace Queryable
