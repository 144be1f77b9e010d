#pragma once
// The values once entered for an attribute of a feature code ("CodeAttr.db3"), offered as choices
// for the next entry; a picked value is written into the setting that holds the attribute's
// current value. Values compare byte for byte: "Oak" and "oak" are two values. One instance per
// program.

#include <string>
#include <vector>

#include "ScreenModel/Codes/CodeRecord.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class CodeAttrModel : public BaseScreenModel {
 public:
  CodeAttrModel() = default;
  ~CodeAttrModel() override = default;

  std::wstring GetEmptyNameText() const { return emptyNameText; }
  std::wstring GetEmptyValueText() const { return emptyValueText; }
  void SetTargetSetting(const std::string& id) { valueKey = id; }
  const std::string& GetTargetSetting() const { return valueKey; }

  // The values of `codeName`'s `attributeName`, ascending.
  std::vector<std::wstring> GetValues() const;
  // An empty value, or one already stored, stores nothing.
  void AddValue(const std::wstring& code, const std::wstring& attribute, const std::wstring& value);
  void DeleteValue(const std::wstring& value);
  // Into the setting `valueKey` names, as a pending edit of the screens (applied or cancelled).
  void ApplyValue(const std::wstring& value);

  std::wstring codeName;
  std::wstring attributeName;

 private:
  std::wstring emptyNameText = L"< E M P T Y >";
  std::wstring emptyValueText = L"< E M P T Y >";
  std::string valueKey;
};

// Closes the gaps in the five attribute name/value settings the record names: pairs with an empty
// name are dropped, the rest keep their order, the tail is emptied.
void CompactCodeAttributes(const CodeRecord& ids);

}  // namespace SCREEN_MODEL
