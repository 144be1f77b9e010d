/*
 * Joins up to four code conditions into one parenthesised AND text and binds their values. The
 * setters store a comparison and a value, SetFirstParamIndex gives the first parameter number, and
 * BuildText hands consecutive numbers to the conditions that are on. Bind comes last and relies on
 * the numbers and built states that BuildText left in the conditions.
 */
#include "MapDatabase/Stores/ShapeCodeFilter.h"

#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"

namespace MapsDb {
namespace {

constexpr std::size_t kFilterCapacity = 128;

}  // namespace

ShapeCodeFilter::ShapeCodeFilter() { Reset(); }

void ShapeCodeFilter::Reset() {
  first_ = -1;
  MarkUnbuilt();
  attributes.clear();
  // A fresh condition is off and has no value, number or column, so the column has to be set again
  // after each assignment.
  codeName_ = TextCondition();
  codeName_.SetColumn("o.CodeName");
  codeCategory_ = TextCondition();
  codeCategory_.SetColumn("o.CodeCategory");
  codeDescription_ = TextCondition();
  codeDescription_.SetColumn("o.CodeDescription");
  codeId_ = IntCondition();
  codeId_.SetColumn("o.CodeID");
}

void ShapeCodeFilter::SetCodeId(int comparison, int number) {
  codeId_.SetComparison(comparison);
  codeId_.value = number;
  // The joined text is cached in the filter itself; marking only codeId_ would leave the old text
  // in use.
  MarkUnbuilt();
}

void ShapeCodeFilter::SetText(TextCondition& condition, int comparison, const std::wstring& text) {
  condition.SetComparison(comparison);
  condition.value = text;
  MarkUnbuilt();
}

void ShapeCodeFilter::SetCodeName(int comparison, const std::wstring& text) {
  SetText(codeName_, comparison, text);
}

void ShapeCodeFilter::SetCodeCategory(int comparison, const std::wstring& text) {
  SetText(codeCategory_, comparison, text);
}

void ShapeCodeFilter::SetCodeDescription(int comparison, const std::wstring& text) {
  SetText(codeDescription_, comparison, text);
}

int ShapeCodeFilter::BuildText(std::string& text) {
  if (built_) {
    text = text_;
    return Result::Ok;
  }
  text.clear();
  if (first_ < 1) return Result::NotBuilt;
  SqlCondition* const conditions[] = {&codeId_, &codeName_, &codeCategory_, &codeDescription_};
  std::string joined;
  int next = first_;
  int lastUsed = -1;
  for (SqlCondition* condition : conditions) {
    std::string part;
    if (condition->IsOn()) {
      condition->SetFirstParamIndex(next);
      // A condition that cannot be built is left out rather than failing the whole filter.
      if (condition->BuildText(part) != Result::Ok) part.clear();
    }
    if (part.empty()) {
      // Taking the number away also marks the condition unbuilt, which makes Bind skip it.
      condition->SetFirstParamIndex(-1);
      continue;
    }
    if (!joined.empty()) joined += " AND ";
    joined += part;
    lastUsed = condition->LastParamIndex();
    // Numbers have no gaps for conditions left out: from first_ 3 with only code number and
    // category on, these get 3 and 4, and last_ becomes 4.
    next = lastUsed + 1;
  }
  // Ok, yet the filter stays unbuilt, so callers tell this case by the empty text or IsBuilt.
  if (joined.empty()) return Result::Ok;
  std::string built;
  const int rc = JoinSql(built, kFilterCapacity, {"(", joined.c_str(), ")"});
  if (rc != Result::Ok) return rc;
  text_ = built;
  built_ = true;
  last_ = lastUsed;
  text = text_;
  return Result::Ok;
}

int ShapeCodeFilter::Bind(Statement& statement) {
  SqlCondition* const conditions[] = {&codeId_, &codeName_, &codeCategory_, &codeDescription_};
  int result = Result::Ok;
  for (SqlCondition* condition : conditions) {
    if (!condition->IsBuilt() || condition->LastParamIndex() < 1) continue;
    const int rc = condition->Bind(statement);
    // The first failure is the one reported, but the remaining conditions are still bound.
    if (result == Result::Ok) result = rc;
  }
  for (AttributeCondition& attribute : attributes) {
    const int rc = attribute.Bind(statement);
    if (result == Result::Ok) result = rc;
  }
  return result;
}

}  // namespace MapsDb
