/*
 * Writes a comparison of one column as SQL text with a numbered placeholder, and later binds the
 * value to that number. Column, comparison and first parameter number are set first, then comes
 * BuildText, then Bind. Changing one of these three drops the built text, and the integer and text
 * conditions answer NotBuilt until it is built again. The value is not part of the text and may
 * change without a rebuild.
 */
#include "MapDatabase/Stores/SqlCondition.h"

#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"

namespace MapsDb {
namespace {

constexpr std::size_t kConditionCapacity = 64;

const char* OperatorOf(int kind) {
  switch (kind) {
    case Comparison::Equal:
      return "=";
    case Comparison::NotEqual:
      return "!=";
    case Comparison::Like:
      return "LIKE";
    default:
      return nullptr;
  }
}

}  // namespace

int SqlCondition::SetFirstParamIndex(int index) {
  // Returning before MarkUnbuilt keeps the text current when a filter hands out the same numbers
  // again.
  if (index == first_) return Result::Ok;
  if (index != -1 && index < 1) return Result::BadArgument;
  first_ = index;
  MarkUnbuilt();
  return Result::Ok;
}

void SqlCondition::SetColumn(const std::string& column) {
  column_ = column;
  MarkUnbuilt();
}

void SqlCondition::SetComparison(int kind) {
  comparison_ = kind;
  MarkUnbuilt();
}

void SqlCondition::MarkUnbuilt() {
  built_ = false;
  last_ = -1;
  text_.clear();
}

int SqlCondition::BuildSingle(std::string& text) {
  if (built_) {
    text = text_;
    return Result::Ok;
  }
  if (column_.empty() || first_ < 1) return Result::BadValue;
  const std::string param = "?" + std::to_string(first_);
  last_ = first_;
  const char* op = OperatorOf(comparison_);
  // Comparison::Off has no operator and ends here, so ShapeCodeFilter asks IsOn before building.
  if (op == nullptr) return Result::BadValue;
  std::string built;
  const int rc = JoinSql(built, kConditionCapacity, {"(", column_.c_str(), op, param.c_str(), ")"});
  if (rc != Result::Ok) return rc;
  text_ = built;
  built_ = true;
  text = text_;
  return Result::Ok;
}

int IntCondition::Bind(Statement& statement) {
  if (!statement.IsOpen()) return Result::BadArgument;
  if (!built_ || first_ < 1) return Result::NotBuilt;
  return statement.BindInt(first_, value) ? Result::Ok : Result::SqliteFailed;
}

int TextCondition::Bind(Statement& statement) {
  if (!statement.IsOpen()) return Result::BadArgument;
  if (!built_ || first_ < 1) return Result::NotBuilt;
  // A LIKE text is the user's pattern as typed: its "%" and "_" are wildcards.
  return statement.BindText(first_, value) ? Result::Ok : Result::SqliteFailed;
}

int AttributeCondition::BuildText(std::string& text) {
  text.clear();
  return Result::NotSupported;
}

}  // namespace MapsDb
