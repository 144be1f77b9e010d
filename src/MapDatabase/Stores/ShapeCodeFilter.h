#pragma once
// Conditions on the feature-code columns of a shape (alias "o"): code number, name, category and
// description, joined with AND. Attribute conditions ride along without SQL of their own.

#include <string>
#include <vector>

#include "MapDatabase/Stores/SqlCondition.h"

namespace MapsDb {

class ShapeCodeFilter : public SqlCondition {
 public:
  ShapeCodeFilter();

  // Empty text with result 0 when no code condition is on; 18 without a first parameter index.
  int BuildText(std::string& text) override;
  int Bind(Statement& statement) override;

  void SetCodeId(int comparison, int number);
  void SetCodeName(int comparison, const std::wstring& text);
  void SetCodeCategory(int comparison, const std::wstring& text);
  void SetCodeDescription(int comparison, const std::wstring& text);
  void Reset();

  std::vector<AttributeCondition> attributes;

  const IntCondition& CodeId() const { return codeId_; }
  const TextCondition& CodeName() const { return codeName_; }

 private:
  void SetText(TextCondition& condition, int comparison, const std::wstring& text);

  TextCondition codeName_;
  TextCondition codeCategory_;
  TextCondition codeDescription_;
  IntCondition codeId_;
};

}  // namespace MapsDb
