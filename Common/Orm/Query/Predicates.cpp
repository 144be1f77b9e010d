/*
 * Writes the SQL text of each predicate kind and binds the values of LIKE and IN. Text and binding
 * are separate passes, so a predicate must bind exactly as many values as it wrote "?" marks, in
 * the same order. The column is written by one shared helper, and the BindValue overloads pick the
 * command's bind operation by value type.
 */
#include "Orm/Query/Predicates.h"

#include "Orm/Query/ColumnReference.h"
#include "Orm/Sqlite/IDbCommand.h"

#include <stdexcept>

namespace Queryable {

namespace {

// Null pointers become empty strings here, because WriteColumnReference takes references and tests
// only for empty.
void WriteColumn(uorm::IDbWrapper& connection, std::stringstream& text,
                 const uorm::interface_mapper::IBasicField* column, const std::string* alias,
                 const std::string* tableName) {
  WriteColumnReference(connection, text, alias ? *alias : std::string(),
                       tableName ? *tableName : std::string(), column->GetName());
}

}  // namespace

// ComparisonPredicate<T> calls BindValue for whatever T it has, so each T needs a matching
// overload.
int BindValue(uorm::IDbCommand& command, int index, std::int64_t value) {
  return command.BindInt64(index, value);
}
int BindValue(uorm::IDbCommand& command, int index, const uorm::TDateTime& value) {
  return command.BindDateTime(index, value);
}
int BindValue(uorm::IDbCommand& command, int index, const boost::uuids::uuid& value) {
  return command.BindUuid(index, value);
}
int BindValue(uorm::IDbCommand& command, int index, const std::string& value) {
  return command.BindText(index, value);
}
int BindValue(uorm::IDbCommand& command, int index, double value) { return command.BindDouble(index, value); }

const char* ComparisonText(int type) {
  // The order must follow ComparisonType, as the type is the index: LessOrEqual is 3 and gives
  // "<=".
  static const char* const texts[] = {"=", "!=", "<", "<=", ">", ">="};
  if (type < 0 || type > 5) return nullptr;
  return texts[type];
}

template <class T>
void ComparisonPredicate<T>::WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const {
  WriteColumn(connection, text, column, alias, tableName);
  const char* op = ComparisonText(type);
  // The column is already in the stream when this throws, so the text must then be dropped.
  if (op == nullptr) throw std::logic_error("uormException: undefined comparison type");
  // One "?" here matches the one value that BindTo binds.
  text << op << "?";
}

// These instantiations must cover the extern declarations at the end of Predicates.h, or the code
// that uses them does not link.
template class ComparisonPredicate<std::int64_t>;
template class ComparisonPredicate<uorm::TDateTime>;
template class ComparisonPredicate<boost::uuids::uuid>;
template class ComparisonPredicate<std::string>;
template class ComparisonPredicate<double>;

void FieldComparisonPredicate::WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const {
  WriteColumn(connection, text, left, leftAlias, leftTable);
  const char* op = ComparisonText(type);
  if (op == nullptr) throw std::logic_error("uormException: undefined comparison type");
  text << op;
  WriteColumn(connection, text, right, rightAlias, rightTable);
}

namespace detail {

void NullablePredicate::WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const {
  WriteColumn(connection, text, column, alias, tableName);
  // NULL needs its own test: "=" with NULL is never true in SQL.
  text << (isNull ? " IS NULL" : " IS NOT NULL");
}

void BaseLike::WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const {
  WriteColumn(connection, text, column, alias, tableName);
  text << (negated ? " NOT " : " ") << word << " ?";
  // A quote as escape character is doubled, since it stands inside an SQL string literal: it gives
  // ESCAPE ''''. Others are written once.
  if (escape != 0)
    text << " ESCAPE '" << (escape == '\'' ? std::string("''") : std::string(1, escape)) << "'";
}

int BaseLike::BindTo(uorm::IDbCommand& command, int firstIndex) const {
  command.BindText(firstIndex, pattern);
  return 1;
}

void InPredicate::WriteTo(uorm::IDbWrapper& connection, std::stringstream& text) const {
  WriteColumn(connection, text, column, alias, tableName);
  text << (negated ? " NOT IN (" : " IN (");
  // Three values give "?,?,?". No values give "IN ()", which SQLite accepts: IN then matches no
  // row and NOT IN matches each row.
  for (std::size_t i = 0; i < values.size(); ++i) text << (i == 0 ? "?" : ",?");
  text << ")";
}

int InPredicate::BindTo(uorm::IDbCommand& command, int firstIndex) const {
  for (std::size_t i = 0; i < values.size(); ++i)
    command.BindInt64(firstIndex + static_cast<int>(i), values[i]);
  return static_cast<int>(values.size());
}

}  // namespace detail
}  // namespace Queryable
