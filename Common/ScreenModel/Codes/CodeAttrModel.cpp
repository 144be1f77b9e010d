#include "ScreenModel/Codes/CodeAttrModel.h"

#include <algorithm>

#include "Core/Settings/SettingAccessors.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "Utils/Text/TextConversion.h"

namespace SCREEN_MODEL {

std::vector<std::wstring> CodeAttrModel::GetValues() const {
  _CodeAttrNS_::CodeAttrStorage storage;
  const std::string code = Util::WideToUtf8(codeName);
  const std::string attribute = Util::WideToUtf8(attributeName);
  // The storage finds names without regard to ASCII case; only this code's and attribute's rows.
  std::vector<std::wstring> values;
  for (const auto& row : storage.FindAttributes(code, attribute, std::string()))
    if (row->GetCode_Name() == code && row->GetAttribute_Name() == attribute)
      values.push_back(Util::Utf8ToWide(row->GetAttribute_Value()));
  return values;
}

void CodeAttrModel::AddValue(const std::wstring& code, const std::wstring& attribute, const std::wstring& value) {
  if (value.empty()) return;
  _CodeAttrNS_::CodeAttrStorage storage;
  storage.AddAttributeValue(Util::WideToUtf8(code), Util::WideToUtf8(attribute), Util::WideToUtf8(value), true);
}

void CodeAttrModel::DeleteValue(const std::wstring& value) {
  _CodeAttrNS_::CodeAttrStorage storage;
  storage.DeleteAttributeValues(Util::WideToUtf8(codeName), Util::WideToUtf8(attributeName), Util::WideToUtf8(value),
                                true);
}

// One of the opening screen's pending edits, as a typed value is: its apply keeps it, its cancel
// takes it back.
void CodeAttrModel::ApplyValue(const std::wstring& value) {
  Settings::SetValueTextById(valueKey, value, Settings::kDeferChange);
}

void CompactCodeAttributes(const CodeRecord& ids) {
  const std::size_t count = std::min(ids.AttrNames.size(), ids.AttrValues.size());
  std::vector<std::wstring> names;
  std::vector<std::wstring> values;
  for (std::size_t i = 0; i < count; ++i) {
    std::wstring name = Settings::GetValueTextById(ids.AttrNames[i]);
    if (name.empty()) continue;
    names.push_back(std::move(name));
    values.push_back(Settings::GetValueTextById(ids.AttrValues[i]));
  }
  names.resize(CodeRecord::kAttributes);
  values.resize(CodeRecord::kAttributes);
  for (std::size_t i = 0; i < count && i < CodeRecord::kAttributes; ++i) {
    Settings::SetValueTextById(ids.AttrNames[i], names[i], Settings::kStoreAndMap);
    Settings::SetValueTextById(ids.AttrValues[i], values[i], Settings::kStoreAndMap);
  }
}

}  // namespace SCREEN_MODEL
