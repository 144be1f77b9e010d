/*
 * Creates the concrete predicates and sort entries for a column. The typed methods pass through
 * Compare or CompareFields with a comparison type, while Like, In and their variants take the
 * field and names from a column reference. Nothing is written or bound here; that happens when the
 * statement is built from the returned objects.
 */
#include "Orm/Query/PredicateBuilderImpl.h"

#include "Orm/Query/OrderBy.h"
#include "Orm/Query/Predicates.h"

namespace Queryable {

// T selects the ComparisonPredicate, whose WriteTo is defined in Predicates.cpp. A new value type
// therefore also needs a BindValue overload and an instantiation there.
template <class T>
IPredicate* PredicateBuilderImpl::Compare(int type, const T& value) {
  return new ComparisonPredicate<T>(column, type, value, alias, GetTableName());
}

// This column is the left side and the other the right, so a.FieldLess(b) means a < b. The other
// reference is only read during the call and must not be null.
IPredicate* PredicateBuilderImpl::CompareFields(int type, const boost::shared_ptr<IPredicateBuilder>& other) {
  return new FieldComparisonPredicate(column, other->GetField(), type, alias, other->GetAlias(),
                                      GetTableName(), other->GetTableName());
}

IPredicate* PredicateBuilderImpl::FieldEqual(const boost::shared_ptr<IPredicateBuilder>& other) {
  // The qualifier is needed: inside the class, plain Equal finds the member functions and not the
  // enum value.
  return CompareFields(Queryable::Equal, other);
}
IPredicate* PredicateBuilderImpl::FieldLess(const boost::shared_ptr<IPredicateBuilder>& other) {
  return CompareFields(Queryable::Less, other);
}
IPredicate* PredicateBuilderImpl::Equal(const boost::uuids::uuid& value) {
  return Compare(Queryable::Equal, value);
}
IPredicate* PredicateBuilderImpl::Equal(const uorm::TDateTime& value) {
  return Compare(Queryable::Equal, value);
}
IPredicate* PredicateBuilderImpl::Equal(const std::string& value) { return Compare(Queryable::Equal, value); }
IPredicate* PredicateBuilderImpl::Equal(std::int64_t value) { return Compare(Queryable::Equal, value); }
// As in SQL generally, a row whose column is NULL satisfies neither Equal nor NotEqual; combine
// with IsNull to include it.
IPredicate* PredicateBuilderImpl::NotEqual(const uorm::TDateTime& value) {
  return Compare(Queryable::NotEqual, value);
}
IPredicate* PredicateBuilderImpl::NotEqual(const std::string& value) {
  return Compare(Queryable::NotEqual, value);
}
IPredicate* PredicateBuilderImpl::NotEqual(std::int64_t value) { return Compare(Queryable::NotEqual, value); }
IPredicate* PredicateBuilderImpl::LessOrEqual(const uorm::TDateTime& value) {
  return Compare(Queryable::LessOrEqual, value);
}
IPredicate* PredicateBuilderImpl::LessOrEqual(std::int64_t value) {
  return Compare(Queryable::LessOrEqual, value);
}
IPredicate* PredicateBuilderImpl::GreaterOrEqual(const uorm::TDateTime& value) {
  return Compare(Queryable::GreaterOrEqual, value);
}
IPredicate* PredicateBuilderImpl::GreaterOrEqual(std::int64_t value) {
  return Compare(Queryable::GreaterOrEqual, value);
}
IPredicate* PredicateBuilderImpl::Less(const uorm::TDateTime& value) {
  return Compare(Queryable::Less, value);
}
IPredicate* PredicateBuilderImpl::Less(std::int64_t value) { return Compare(Queryable::Less, value); }
IPredicate* PredicateBuilderImpl::Greater(const uorm::TDateTime& value) {
  return Compare(Queryable::Greater, value);
}
IPredicate* PredicateBuilderImpl::Greater(std::int64_t value) { return Compare(Queryable::Greater, value); }
IPredicate* PredicateBuilderImpl::IsNotNull() {
  // NullablePredicate takes the table name before the alias, unlike the other predicates. Both are
  // string pointers, so a swap would compile unnoticed.
  return new detail::NullablePredicate(column, GetTableName(), alias, false);
}
IPredicate* PredicateBuilderImpl::IsNull() {
  return new detail::NullablePredicate(column, GetTableName(), alias, true);
}
IOrderByEntry* PredicateBuilderImpl::OrderBy(bool descending) {
  return CreateOrderByEntry(column, descending, alias, GetTableName());
}

IPredicateBuilder* CreatePredicateBuilder(const uorm::interface_mapper::IBasicField* column,
                                          const std::string* alias, const std::string* tableName) {
  return new PredicateBuilderImpl(column, alias, tableName);
}

// The pattern goes in unchanged, so "%" and "_" act as wildcards and no escape character is set.
IPredicate* Like(const ColumnRef& column, const std::string& pattern) {
  return new detail::BaseLike(column->GetField(), column->GetAlias(), column->GetTableName(), pattern, false);
}

IPredicate* NotLike(const ColumnRef& column, const std::string& pattern) {
  return new detail::BaseLike(column->GetField(), column->GetAlias(), column->GetTableName(), pattern, true);
}

std::string EscapeLikePattern(const std::string& text, char escape) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // The escape character is escaped too, or it would act on what follows it: 50%_a becomes
    // 50\%\_a, and a\b becomes a\\b.
    if (c == '%' || c == '_' || c == escape) result += escape;
    result += c;
  }
  return result;
}

IPredicate* LikeLiteral(const ColumnRef& column, const std::string& text) {
  // The character used for escaping and the one named in the ESCAPE clause must be the same. No
  // wildcards are added, so the whole column value has to match.
  return new detail::BaseLike(column->GetField(), column->GetAlias(), column->GetTableName(),
                              EscapeLikePattern(text, '\\'), false, '\\');
}

IPredicate* In(const ColumnRef& column, const std::vector<std::int64_t>& values) {
  return new detail::InPredicate(column->GetField(), column->GetAlias(), column->GetTableName(), values,
                                 false);
}

IPredicate* In(const ColumnRef& column, const std::set<std::int64_t>& values) {
  // The set arrives in ascending order without duplicates, so each distinct value takes one
  // parameter.
  return In(column, std::vector<std::int64_t>(values.begin(), values.end()));
}

// With a non-empty list, rows whose column is NULL do not match, since the SQL comparison yields
// NULL.
IPredicate* NotIn(const ColumnRef& column, const std::vector<std::int64_t>& values) {
  return new detail::InPredicate(column->GetField(), column->GetAlias(), column->GetTableName(), values,
                                 true);
}

}  // namespace Queryable
