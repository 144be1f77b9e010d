#pragma once
// The values once entered for an attribute of a feature code ("CodeAttr.db3"), offered as choices
// for the next entry; a picked value is written into the setting that holds the attribute's
// current value. The store matches code, attribute and value as its LIKE does: ASCII letters
// compare without case ("Oak" is held once "oak" is). One instance per program.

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
  void SetValueKey(const std::string& id) { valueKey = id; }

  // The values of `codeName`'s `attributeName`, ascending.
  std::vector<std::wstring> GetValues() const;
  // An empty value, or one already stored, stores nothing.
  void AddValue(const std::wstring& code, const std::wstring& attribute, const std::wstring& value);
  void DeleteValue(const std::wstring& value);
  // Into the setting `valueKey` names, as a pending edit of the screens (applied or cancelled).
  void StoreValue(const std::wstring& value);

  std::wstring codeName;
  std::wstring attributeName;
  // The id of the setting that holds the value being edited; the value list binds its rows to it.
  std::string valueKey;

 private:
  std::wstring emptyNameText = L"< E M P T Y >";
  std::wstring emptyValueText = L"< E M P T Y >";
};

// Closes the gaps in the five attribute name/value settings the record names: pairs with an empty
// name are dropped, the rest keep their order, the tail is emptied. The writes are pending edits
// of the opening screen, as the user's own are.
void CompactCodeAttributes(const CodeRecord& ids);

}  // namespace SCREEN_MODEL
