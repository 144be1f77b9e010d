#include "ScreenModel/Codes/CodeRecord.h"

#include <charconv>
#include <limits>

#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/ShapeObject.h"
#include "Utils/Text/TextConversion.h"

namespace CodeFields {

std::string AttributeName(const _CodeNS_::Code& code, std::size_t index) {
  switch (index) {
    case 0: return code.GetAttribute_Name_1();
    case 1: return code.GetAttribute_Name_2();
    case 2: return code.GetAttribute_Name_3();
    case 3: return code.GetAttribute_Name_4();
    case 4: return code.GetAttribute_Name_5();
    default: return {};
  }
}

std::string AttributeValue(const _CodeNS_::Code& code, std::size_t index) {
  switch (index) {
    case 0: return code.GetAttribute_Value_1();
    case 1: return code.GetAttribute_Value_2();
    case 2: return code.GetAttribute_Value_3();
    case 3: return code.GetAttribute_Value_4();
    case 4: return code.GetAttribute_Value_5();
    default: return {};
  }
}

void SetAttributeName(_CodeNS_::Code& code, std::size_t index, const std::string& text) {
  switch (index) {
    case 0: code.SetAttribute_Name_1(text); break;
    case 1: code.SetAttribute_Name_2(text); break;
    case 2: code.SetAttribute_Name_3(text); break;
    case 3: code.SetAttribute_Name_4(text); break;
    case 4: code.SetAttribute_Name_5(text); break;
    default: break;
  }
}

void SetAttributeValue(_CodeNS_::Code& code, std::size_t index, const std::string& text) {
  switch (index) {
    case 0: code.SetAttribute_Value_1(text); break;
    case 1: code.SetAttribute_Value_2(text); break;
    case 2: code.SetAttribute_Value_3(text); break;
    case 3: code.SetAttribute_Value_4(text); break;
    case 4: code.SetAttribute_Value_5(text); break;
    default: break;
  }
}

std::int64_t ParseNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::numeric_limits<std::int64_t>::max();
  return value;
}

}  // namespace CodeFields

namespace {

std::string Read(const std::string& id) { return Util::WideToUtf8(Settings::GetValueTextById(id)); }
void Write(const std::string& id, const std::string& text) {
  Settings::SetValueTextById(id, Util::Utf8ToWide(text), Settings::kStoreAndMap);
}

void ApplyCode(const _CodeNS_::Code& code, _MapAnticorruptionLayer_::ShapeObject& shape) {
  shape.CodeName.Set(Util::Utf8ToWide(code.GetName()));
  const std::int64_t number = code.GetNumber();
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  shape.CodeID.Set(fits ? static_cast<int>(number) : std::numeric_limits<int>::max());
  shape.CodeDescription.Set(Util::Utf8ToWide(code.GetDescription()));
  shape.CodeCategory.Set(Util::Utf8ToWide(code.GetCategory()));
  const std::wstring symbol = Util::Utf8ToWide(code.GetSymbol());
  shape.Sign.Set(symbol.empty() ? L'1' : symbol[0]);
  std::vector<std::wstring> names;
  std::vector<std::wstring> values;
  for (std::size_t i = 0; i < CodeRecord::kAttributes; ++i) {
    names.push_back(Util::Utf8ToWide(CodeFields::AttributeName(code, i)));
    values.push_back(Util::Utf8ToWide(CodeFields::AttributeValue(code, i)));
  }
  shape.AttrNames.Set(names);
  shape.AttrValues.Set(values);
}

}  // namespace

CodeRecord::CodeRecord() : attributeNames(kAttributes), attributeValues(kAttributes) {}

void CodeRecord::ReadFromSettings(const std::string& prefix) {
  codeName = prefix + "CodeName";
  codeNumber = prefix + "CodeNumber";
  description = prefix + "CodeDescription";
  category = prefix + "CodeCategory";
  symbol = prefix + "Symbol";
  attributeNames.assign(kAttributes, {});
  attributeValues.assign(kAttributes, {});
  for (std::size_t i = 0; i < kAttributes; ++i) {
    attributeNames[i] = prefix + "AttrName_" + std::to_string(i + 1);
    attributeValues[i] = prefix + "AttrValue_" + std::to_string(i + 1);
  }
}

void CodeRecord::LoadCode(const CodeRecord& ids, _CodeNS_::Code& code) {
  code.SetName(Read(ids.codeName));
  code.SetNumber(CodeFields::ParseNumber(Read(ids.codeNumber)));
  code.SetDescription(Read(ids.description));
  code.SetCategory(Read(ids.category));
  code.SetSymbol(Read(ids.symbol));
  for (std::size_t i = 0; i < kAttributes && i < ids.attributeNames.size(); ++i)
    CodeFields::SetAttributeName(code, i, Read(ids.attributeNames[i]));
  for (std::size_t i = 0; i < kAttributes && i < ids.attributeValues.size(); ++i)
    CodeFields::SetAttributeValue(code, i, Read(ids.attributeValues[i]));
}

void CodeRecord::StoreCode(const _CodeNS_::Code& code, const CodeRecord& ids) {
  Write(ids.codeName, code.GetName());
  Write(ids.codeNumber, std::to_string(code.GetNumber()));
  Write(ids.category, code.GetCategory());
  Write(ids.description, code.GetDescription());
  Write(ids.symbol, code.GetSymbol());
  for (std::size_t i = 0; i < kAttributes && i < ids.attributeNames.size(); ++i)
    Write(ids.attributeNames[i], CodeFields::AttributeName(code, i));
  for (std::size_t i = 0; i < kAttributes && i < ids.attributeValues.size(); ++i)
    Write(ids.attributeValues[i], CodeFields::AttributeValue(code, i));
}

void CodeRecord::ReadFromShape(const _MapAnticorruptionLayer_::ShapeObject& shape, CodeRecord& record) {
  record.codeName = Util::WideToUtf8(shape.CodeName.GetValue());
  record.codeNumber = std::to_string(shape.CodeID.GetValue());
  record.description = Util::WideToUtf8(shape.CodeDescription.GetValue());
  record.category = Util::WideToUtf8(shape.CodeCategory.GetValue());
  record.symbol = Util::WideToUtf8(std::wstring(1, shape.Sign.GetValue()));
  record.attributeNames.assign(kAttributes, {});
  record.attributeValues.assign(kAttributes, {});
  const auto& names = shape.AttrNames.GetValue();
  const auto& values = shape.AttrValues.GetValue();
  for (std::size_t i = 0; i < kAttributes; ++i) {
    if (i < names.size()) record.attributeNames[i] = Util::WideToUtf8(names[i]);
    if (i < values.size()) record.attributeValues[i] = Util::WideToUtf8(values[i]);
  }
}

void CodeRecord::WriteToShape(const CodeRecord& record, _MapAnticorruptionLayer_::ShapeObject& shape) {
  _CodeNS_::Code code;
  code.SetName(record.codeName);
  code.SetNumber(CodeFields::ParseNumber(record.codeNumber));
  code.SetDescription(record.description);
  code.SetCategory(record.category);
  code.SetSymbol(record.symbol);
  for (std::size_t i = 0; i < kAttributes; ++i) {
    if (i < record.attributeNames.size()) CodeFields::SetAttributeName(code, i, record.attributeNames[i]);
    if (i < record.attributeValues.size()) CodeFields::SetAttributeValue(code, i, record.attributeValues[i]);
  }
  ApplyCode(code, shape);
}

void CopyCodeToShape(const _CodeNS_::Code& code, const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape) {
  if (shape) ApplyCode(code, *shape);
}

void CodeRecord::CreateModelSettings(const std::string& modelName, CodeRecord& record) {
  // Each field from its own prototype: the number is an integer setting that starts at 0 and the
  // symbol starts at "1", so a record no one has filled yet gives a shape code 0 and symbol 49.
  const auto bind = [&modelName](const std::string& suffix, const std::string& key) {
    Settings::SettingObjectPtr object = Settings::GetOrCreateObjectWithoutView(
        "Stng/Prototype/ShapeDescription/" + key, modelName + suffix, L"", L"");
    return object ? object->GetId().Text() : std::string();
  };
  record.symbol = bind("_Symbol", "Symbol");
  record.codeName = bind("_CodeName", "CodeName");
  record.codeNumber = bind("_CodeNumber", "CodeNumber");
  record.category = bind("_CodeCategory", "CodeCategory");
  record.description = bind("_CodeDescription", "CodeDescription");
  record.attributeNames.assign(kAttributes, {});
  record.attributeValues.assign(kAttributes, {});
  for (std::size_t i = 0; i < kAttributes; ++i) {
    const std::string n = std::to_string(i + 1);
    record.attributeNames[i] = bind("_CodeAttrName_" + n, "AttrName_" + n);
    record.attributeValues[i] = bind("_CodeAttrValue_" + n, "AttrValue_" + n);
  }
}

void CodeRecord::StoreValues(const CodeRecord& values, const CodeRecord& ids) {
  Write(ids.codeName, values.codeName);
  Write(ids.codeNumber, values.codeNumber);
  Write(ids.category, values.category);
  Write(ids.description, values.description);
  Write(ids.symbol, values.symbol);
  for (std::size_t i = 0; i < kAttributes && i < ids.attributeNames.size() && i < values.attributeNames.size(); ++i)
    Write(ids.attributeNames[i], values.attributeNames[i]);
  for (std::size_t i = 0; i < kAttributes && i < ids.attributeValues.size() && i < values.attributeValues.size(); ++i)
    Write(ids.attributeValues[i], values.attributeValues[i]);
}

void CodeRecord::LoadValues(const CodeRecord& ids, CodeRecord& values) {
  values.codeName = Read(ids.codeName);
  values.codeNumber = Read(ids.codeNumber);
  values.description = Read(ids.description);
  values.category = Read(ids.category);
  values.symbol = Read(ids.symbol);
  values.attributeNames.assign(kAttributes, {});
  values.attributeValues.assign(kAttributes, {});
  for (std::size_t i = 0; i < kAttributes && i < ids.attributeNames.size(); ++i)
    values.attributeNames[i] = Read(ids.attributeNames[i]);
  for (std::size_t i = 0; i < kAttributes && i < ids.attributeValues.size(); ++i)
    values.attributeValues[i] = Read(ids.attributeValues[i]);
}

void CodeRecord::CopyValues(const CodeRecord& from, const CodeRecord& to) {
  CodeRecord values;
  LoadValues(from, values);
  StoreValues(values, to);
}

void CodeRecord::StoreShapeCode(const _MapAnticorruptionLayer_::ShapeObject& shape, const CodeRecord& ids) {
  CodeRecord values;
  ReadFromShape(shape, values);
  StoreValues(values, ids);
}

void CodeRecord::LoadShapeCode(const CodeRecord& ids, _MapAnticorruptionLayer_::ShapeObject& shape) {
  CodeRecord values;
  LoadValues(ids, values);
  WriteToShape(values, shape);
}
