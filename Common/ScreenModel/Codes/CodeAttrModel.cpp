/*
 * Connects the stored attribute choices with the settings that hold the current entries. Texts are
 * wide here and UTF-8 in the storage, so each storage call converts its arguments. Edits to
 * settings are deferred, while changes to the stored choices go straight to the storage.
 */
#include "ScreenModel/Codes/CodeAttrModel.h"

#include <algorithm>

#include "Core/Settings/SettingAccessors.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "Utils/Text/TextConversion.h"

namespace SCREEN_MODEL {

std::vector<std::wstring> CodeAttrModel::GetValues() const {
  _CodeAttrNS_::CodeAttrStorage storage;
  return storage.GetAttributeValues(Util::WideToUtf8(codeName), Util::WideToUtf8(attributeName));
}

void CodeAttrModel::AddValue(const std::wstring& code, const std::wstring& attribute, const std::wstring& value) {
  if (value.empty()) return;
  _CodeAttrNS_::CodeAttrStorage storage;
  storage.AddAttributeValue(Util::WideToUtf8(code), Util::WideToUtf8(attribute), Util::WideToUtf8(value));
}

// Acts on the current `codeName` and `attributeName`, which must be set first; AddValue takes its
// own pair instead.
void CodeAttrModel::DeleteValue(const std::wstring& value) {
  _CodeAttrNS_::CodeAttrStorage storage;
  storage.DeleteAttributeValues(Util::WideToUtf8(codeName), Util::WideToUtf8(attributeName), Util::WideToUtf8(value));
}

// One of the opening screen's pending edits, as a typed value is: its apply keeps it, its cancel
// takes it back.
void CodeAttrModel::StoreValue(const std::wstring& value) {
  Settings::SetValueTextById(valueKey, value, Settings::kDeferChange);
}

void CompactCodeAttributes(const CodeRecord& ids) {
  const std::size_t count = std::min(ids.AttrNames.size(), ids.AttrValues.size());
  std::vector<std::wstring> names;
  std::vector<std::wstring> values;
  for (std::size_t i = 0; i < count; ++i) {
    std::wstring name = Settings::GetValueTextById(ids.AttrNames[i]);
    // A dropped name takes its value along: names A, empty, C with values 1, 2, 3 become A, C with
    // 1, 3.
    if (name.empty()) continue;
    names.push_back(std::move(name));
    values.push_back(Settings::GetValueTextById(ids.AttrValues[i]));
  }
  // Padding with empty texts makes the write loop clear the freed tail. All pairs were read before
  // this point, so no write can overwrite one still to be read.
  names.resize(CodeRecord::kAttributes);
  values.resize(CodeRecord::kAttributes);
  for (std::size_t i = 0; i < count && i < CodeRecord::kAttributes; ++i) {
    Settings::SetValueTextById(ids.AttrNames[i], names[i], Settings::kDeferChange);
    Settings::SetValueTextById(ids.AttrValues[i], values[i], Settings::kDeferChange);
  }
}

}  // namespace SCREEN_MODEL
