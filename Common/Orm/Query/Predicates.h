/*
 * Defines the leaves of a condition tree. A leaf keeps its own copy of the values it compares
 * with, but only pointers to the field, alias and table name, which must stay alive until the text
 * is written. WriteTo puts a "?" for each value and BindTo later fills these places, returning how
 * many it used so that a PredicateSet can go on counting. Leaves keep the default IsSimple and are
 * therefore written without parentheses inside a set.
 */
#pragma once
// The predicate kinds: comparisons with a bound value or another column, NULL tests, LIKE and IN.

#include "Orm/Core/TDateTime.h"
#include "Orm/Mapping/IBasicField.h"
#include "Orm/Query/IPredicate.h"

#include <boost/noncopyable.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Queryable {

// The numbers are indexes into the operator table in ComparisonText; change both together.
enum ComparisonType { Equal = 0, NotEqual = 1, Less = 2, LessOrEqual = 3, Greater = 4, GreaterOrEqual = 5 };

// Binds a value with the command's bind operation for its type; returns SQLite's code.
int BindValue(uorm::IDbCommand& command, int index, std::int64_t value);
// Dates have their own overload, so the command decides how they are stored.
int BindValue(uorm::IDbCommand& command, int index, const uorm::TDateTime& value);
int BindValue(uorm::IDbCommand& command, int index, const boost::uuids::uuid& value);
int BindValue(uorm::IDbCommand& command, int index, const std::string& value);
int BindValue(uorm::IDbCommand& command, int index, double value);

// The operator text of a comparison type, or null outside 0 to 5.
const char* ComparisonText(int type);

// Compares a column with one value. The class is usable only for types instantiated in
// Predicates.cpp, because the body of WriteTo is not in this header.
template <class T>
class ComparisonPredicate : public virtual IPredicate {
 public:
  ComparisonPredicate(const uorm::interface_mapper::IBasicField* column, int type, const T& value,
                      const std::string* alias, const std::string* tableName)
      : column(column), type(type), value(value), alias(alias), tableName(tableName) {}

  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override;
  int BindTo(uorm::IDbCommand& command, int firstIndex) const override {
    // The code from BindValue is not passed on; the result is the number of places used, which
    // PredicateSet adds to its index.
    BindValue(command, firstIndex, value);
    return 1;
  }

 private:
  const uorm::interface_mapper::IBasicField* column;
  int type;
  // A copy, because binding happens long after the caller's argument may be gone.
  T value;
  const std::string* alias;
  const std::string* tableName;
};

// Compares two columns, for instance in a join condition, where each side needs its own alias and
// table name to be told apart.
class FieldComparisonPredicate : public virtual IPredicate {
 public:
  FieldComparisonPredicate(const uorm::interface_mapper::IBasicField* left,
                           const uorm::interface_mapper::IBasicField* right, int type,
                           const std::string* leftAlias, const std::string* rightAlias,
                           const std::string* leftTable, const std::string* rightTable)
      : left(left),
        right(right),
        type(type),
        leftAlias(leftAlias),
        rightAlias(rightAlias),
        leftTable(leftTable),
        rightTable(rightTable) {}

  // A comparison type outside 0 to 5 throws std::logic_error.
  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override;
  // Both sides are plain text without "?", so the index of the next predicate does not move.
  int BindTo(uorm::IDbCommand&, int) const override { return 0; }

 private:
  const uorm::interface_mapper::IBasicField* left;
  const uorm::interface_mapper::IBasicField* right;
  int type;
  const std::string* leftAlias;
  const std::string* rightAlias;
  const std::string* leftTable;
  const std::string* rightTable;
};

namespace detail {

class NullablePredicate : public virtual IPredicate {
 public:
  // The table name comes before the alias here; in the other constructors with one column the
  // alias comes first.
  NullablePredicate(const uorm::interface_mapper::IBasicField* column, const std::string* tableName,
                    const std::string* alias, bool isNull)
      : column(column), tableName(tableName), alias(alias), isNull(isNull ? 1 : 0) {}

  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override;
  // "IS NULL" and "IS NOT NULL" take no parameter.
  int BindTo(uorm::IDbCommand&, int) const override { return 0; }

 private:
  const uorm::interface_mapper::IBasicField* column;
  const std::string* tableName;
  const std::string* alias;
  unsigned char isNull;
};

// "column [NOT ]Like ?", with " ESCAPE '<c>'" when an escape character is given.
class BaseLike : public virtual IPredicate, private boost::noncopyable {
 public:
  BaseLike(const uorm::interface_mapper::IBasicField* column, const std::string* alias,
           const std::string* tableName, const std::string& pattern, bool negated, char escape = 0)
      : column(column),
        alias(alias),
        tableName(tableName),
        pattern(pattern),
        word("Like"),
        negated(negated ? 1 : 0),
        escape(escape) {}

  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override;
  int BindTo(uorm::IDbCommand& command, int firstIndex) const override;

 private:
  const uorm::interface_mapper::IBasicField* column;
  const std::string* alias;
  const std::string* tableName;
  // Kept as given: any escaping must be done before construction, as LikeLiteral does.
  std::string pattern;
  // The operator word placed in the text; the constructor sets it to "Like".
  std::string word;
  unsigned char negated;
  char escape;
};

// Tests a column against a list of integers. The length of the list sets the number of "?" marks,
// so the text fits only lists of that length.
class InPredicate : public virtual IPredicate {
 public:
  InPredicate(const uorm::interface_mapper::IBasicField* column, const std::string* alias,
              const std::string* tableName, const std::vector<std::int64_t>& values, bool negated)
      : column(column), alias(alias), tableName(tableName), values(values), negated(negated ? 1 : 0) {}

  void WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const override;
  int BindTo(uorm::IDbCommand& command, int firstIndex) const override;

 private:
  const uorm::interface_mapper::IBasicField* column;
  const std::string* alias;
  const std::string* tableName;
  // Never changed after construction, so WriteTo and BindTo see the same count.
  std::vector<std::int64_t> values;
  // Chooses NOT IN over IN; the binding is the same for both.
  unsigned char negated;
};

}  // namespace detail

// Other source files use the instantiations in Predicates.cpp instead of making their own. To add
// a type, extend this list, the list there and the BindValue overloads.
extern template class ComparisonPredicate<std::int64_t>;
extern template class ComparisonPredicate<uorm::TDateTime>;
extern template class ComparisonPredicate<boost::uuids::uuid>;
extern template class ComparisonPredicate<std::string>;
// Times of the map databases are reals (day numbers): compared as bound doubles.
extern template class ComparisonPredicate<double>;

}  // namespace Queryable
