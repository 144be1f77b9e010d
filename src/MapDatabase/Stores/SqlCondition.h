#pragma once
// One condition of a WHERE clause that numbers its own parameters: it is given the first parameter
// number it may use, writes its text with ?N placeholders, and later binds its value to them.
// Values are bound by copy, so a condition may change or go after binding.

#include <string>

#include "MapDatabase/Stores/Statement.h"

namespace MapsDb {

namespace Comparison {
constexpr int Off = 0;
constexpr int Equal = 2;
constexpr int NotEqual = 3;
constexpr int Like = 16;
}  // namespace Comparison

class SqlCondition {
 public:
  virtual ~SqlCondition() = default;

  // The same index: 0, nothing changes. -1 or above 0: stored, the text must be built again.
  // Anything else: 13.
  virtual int SetFirstParamIndex(int index);
  // Builds the text when it is not current, then hands it out. An empty text with result 0 means
  // the condition has nothing to say.
  virtual int BuildText(std::string& text) = 0;
  virtual int Bind(Statement& statement) = 0;

  int FirstParamIndex() const { return first_; }
  // -1 while not built.
  int LastParamIndex() const { return last_; }
  bool IsBuilt() const { return built_; }
  void SetColumn(const std::string& column);
  const std::string& Column() const { return column_; }
  void SetComparison(int kind);
  int ComparisonKind() const { return comparison_; }
  bool IsOn() const { return comparison_ != Comparison::Off; }

 protected:
  void MarkUnbuilt();
  // The shared form "( column op ?N )" of the single-value conditions.
  int BuildSingle(std::string& text);

  int first_ = -1;
  int last_ = -1;
  bool built_ = false;
  std::string text_;

 private:
  std::string column_;
  int comparison_ = Comparison::Off;
};

class IntCondition : public SqlCondition {
 public:
  int BuildText(std::string& text) override { return BuildSingle(text); }
  // 18 not built or no parameter number; 1 SQLite refused.
  int Bind(Statement& statement) override;
  int value = 0;
};

class TextCondition : public SqlCondition {
 public:
  int BuildText(std::string& text) override { return BuildSingle(text); }
  int Bind(Statement& statement) override;
  std::wstring value;
};

// A code attribute's name and value; carried with the filters but not part of their SQL.
class AttributeCondition : public SqlCondition {
 public:
  // 24: it has no text of its own.
  int BuildText(std::string& text) override;
  int Bind(Statement&) override { return 0; }
  std::wstring name;
  std::wstring value;
};

}  // namespace MapsDb
