/*
 * Carries the texts of a feature code between four places: a code object, a record of texts, the
 * settings and a map shape. A record holds either values or setting ids, and both have the same
 * type, so the order of arguments alone decides what is read and what is written. Settings reach a
 * shape through a record of values and then a temporary code, which keeps the number and symbol
 * rules in ApplyCode; a shape reaches the settings through a record of values alone. Texts are
 * UTF-8 in codes and records and wide in settings and shapes.
 */
#include "ScreenModel/Codes/CodeRecord.h"

#include <charconv>
#include <limits>

#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/ShapeObject.h"
#include "Utils/Text/TextConversion.h"

namespace CodeFields {

// The index starts at 0 while the code's accessors count from 1: index 0 reads GetAttrName1, index
// 4 reads GetAttrName5. A larger index gives an empty text.
std::string AttributeName(const _CodeNS_::Code& code, std::size_t index) {
  switch (index) {
    case 0: return code.GetAttrName1();
    case 1: return code.GetAttrName2();
    case 2: return code.GetAttrName3();
    case 3: return code.GetAttrName4();
    case 4: return code.GetAttrName5();
    default: return {};
  }
}

std::string AttributeValue(const _CodeNS_::Code& code, std::size_t index) {
  switch (index) {
    case 0: return code.GetAttrValue1();
    case 1: return code.GetAttrValue2();
    case 2: return code.GetAttrValue3();
    case 3: return code.GetAttrValue4();
    case 4: return code.GetAttrValue5();
    default: return {};
  }
}

// An index above 4 is ignored without an error, so raising kAttributes also needs new cases in all
// four of these switches.
void SetAttributeName(_CodeNS_::Code& code, std::size_t index, const std::string& text) {
  switch (index) {
    case 0: code.SetAttrName1(text); break;
    case 1: code.SetAttrName2(text); break;
    case 2: code.SetAttrName3(text); break;
    case 3: code.SetAttrName4(text); break;
    case 4: code.SetAttrName5(text); break;
    default: break;
  }
}

void SetAttributeValue(_CodeNS_::Code& code, std::size_t index, const std::string& text) {
  switch (index) {
    case 0: code.SetAttrValue1(text); break;
    case 1: code.SetAttrValue2(text); break;
    case 2: code.SetAttrValue3(text); break;
    case 3: code.SetAttrValue4(text); break;
    case 4: code.SetAttrValue5(text); break;
    default: break;
  }
}

// from_chars accepts a minus sign but no plus sign and no leading blank, whatever the locale. "-7"
// gives -7, while "+7", " 7" and a number beyond 64 bits give 9223372036854775807, which callers
// cannot tell from that same number written out.
std::int64_t ParseNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  // The end check matters because from_chars stops at the first foreign character and still
  // reports success: "7a" would otherwise pass as 7.
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::numeric_limits<std::int64_t>::max();
  return value;
}

}  // namespace CodeFields

namespace {

std::string Read(const std::string& id) { return Util::WideToUtf8(Settings::GetValueTextById(id)); }
void Write(const std::string& id, const std::string& text) {
  Settings::SetValueTextById(id, Util::Utf8ToWide(text), Settings::kStoreAndMap);
}

// CopyCodeToShape and WriteToShape both end here, so a change to these conversions reaches codes
// and records alike.
void ApplyCode(const _CodeNS_::Code& code, _MapAnticorruptionLayer_::ShapeObject& shape) {
  shape.CodeName.Set(Util::Utf8ToWide(code.GetName()));
  const std::int64_t number = code.GetNumber();
  // Compared in 64 bits before the cast, which could otherwise turn 4294967297 into 1. Numbers
  // that are too small also end at the upper limit: -3000000000 gives 2147483647, and so does
  // ParseNumber's result for unreadable text.
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  shape.CodeID.Set(fits ? static_cast<int>(number) : std::numeric_limits<int>::max());
  shape.CodeDescription.Set(Util::Utf8ToWide(code.GetDescription()));
  shape.CodeCategory.Set(Util::Utf8ToWide(code.GetCategory()));
  const std::wstring symbol = Util::Utf8ToWide(code.GetSymbol());
  // A longer symbol is cut to its first character: "49" arrives as '4', and reading the shape back
  // gives "4".
  shape.Sign.Set(symbol.empty() ? L'1' : symbol[0]);
  std::vector<std::wstring> names;
  std::vector<std::wstring> values;
  // Both lists get five entries, empty texts included, so the name and the value of one attribute
  // share a position.
  for (std::size_t i = 0; i < CodeRecord::kAttributes; ++i) {
    names.push_back(Util::Utf8ToWide(CodeFields::AttributeName(code, i)));
    values.push_back(Util::Utf8ToWide(CodeFields::AttributeValue(code, i)));
  }
  shape.InfoNames.Set(names);
  shape.InfoValues.Set(values);
}

// The values a record holds into the settings another names, and back.
void StoreValues(const CodeRecord& values, const CodeRecord& ids) {
  Write(ids.CodeName, values.CodeName);
  Write(ids.CodeNumber, values.CodeNumber);
  Write(ids.CodeCategory, values.CodeCategory);
  Write(ids.CodeDescription, values.CodeDescription);
  Write(ids.Symbol, values.Symbol);
  // Bounded by both records, so a shorter list on either side leaves the remaining settings as
  // they were instead of being read past its end.
  for (std::size_t i = 0; i < CodeRecord::kAttributes && i < ids.AttrNames.size() && i < values.AttrNames.size(); ++i)
    Write(ids.AttrNames[i], values.AttrNames[i]);
  for (std::size_t i = 0; i < CodeRecord::kAttributes && i < ids.AttrValues.size() && i < values.AttrValues.size(); ++i)
    Write(ids.AttrValues[i], values.AttrValues[i]);
}

// The two arguments must be different records: with one record for both, each id would be
// overwritten by the text it names, and the attribute ids would be blanked before the loops read
// them.
void LoadValues(const CodeRecord& ids, CodeRecord& values) {
  values.CodeName = Read(ids.CodeName);
  values.CodeNumber = Read(ids.CodeNumber);
  values.CodeDescription = Read(ids.CodeDescription);
  values.CodeCategory = Read(ids.CodeCategory);
  values.Symbol = Read(ids.Symbol);
  // Sized before the loops, which assign by index; a position without an id keeps its empty text.
  values.AttrNames.assign(CodeRecord::kAttributes, {});
  values.AttrValues.assign(CodeRecord::kAttributes, {});
  for (std::size_t i = 0; i < CodeRecord::kAttributes && i < ids.AttrNames.size(); ++i)
    values.AttrNames[i] = Read(ids.AttrNames[i]);
  for (std::size_t i = 0; i < CodeRecord::kAttributes && i < ids.AttrValues.size(); ++i)
    values.AttrValues[i] = Read(ids.AttrValues[i]);
}

}  // namespace

// ReadFromSettings assigns the attribute ids by index and relies on the five empty entries made
// here.
CodeRecord::CodeRecord() : AttrNames(kAttributes), AttrValues(kAttributes) {}

// The prefix is used as it stands and must bring its own separator: "G/" gives "G/CodeName" and
// "G/AttrName_1". CreateModelSettings puts "CodeAttrName_" in its attribute ids, so those cannot
// be rebuilt with this method.
CodeRecord CodeRecord::ReadFromSettings(const std::string& prefix) {
  CodeRecord ids;
  ids.CodeName = prefix + "CodeName";
  ids.CodeNumber = prefix + "CodeNumber";
  ids.CodeDescription = prefix + "CodeDescription";
  ids.CodeCategory = prefix + "CodeCategory";
  ids.Symbol = prefix + "Symbol";
  for (std::size_t i = 0; i < kAttributes; ++i) {
    ids.AttrNames[i] = prefix + "AttrName_" + std::to_string(i + 1);
    ids.AttrValues[i] = prefix + "AttrValue_" + std::to_string(i + 1);
  }
  return ids;
}

// Attributes for which the record has no id keep the text the code already had, unlike LoadValues,
// which blanks them.
void CodeRecord::LoadCode(const CodeRecord& ids, _CodeNS_::Code& code) {
  code.SetName(Read(ids.CodeName));
  code.SetNumber(CodeFields::ParseNumber(Read(ids.CodeNumber)));
  code.SetDescription(Read(ids.CodeDescription));
  code.SetCategory(Read(ids.CodeCategory));
  code.SetSymbol(Read(ids.Symbol));
  for (std::size_t i = 0; i < CodeRecord::kAttributes && i < ids.AttrNames.size(); ++i)
    CodeFields::SetAttributeName(code, i, Read(ids.AttrNames[i]));
  for (std::size_t i = 0; i < CodeRecord::kAttributes && i < ids.AttrValues.size(); ++i)
    CodeFields::SetAttributeValue(code, i, Read(ids.AttrValues[i]));
}

void CodeRecord::StoreCode(const _CodeNS_::Code& code, const CodeRecord& ids) {
  Write(ids.CodeName, code.GetName());
  // Written with all its 64 bits. A number text that LoadCode could not read is therefore stored
  // as "9223372036854775807", not as the text it was.
  Write(ids.CodeNumber, std::to_string(code.GetNumber()));
  Write(ids.CodeCategory, code.GetCategory());
  Write(ids.CodeDescription, code.GetDescription());
  Write(ids.Symbol, code.GetSymbol());
  for (std::size_t i = 0; i < CodeRecord::kAttributes && i < ids.AttrNames.size(); ++i)
    Write(ids.AttrNames[i], CodeFields::AttributeName(code, i));
  for (std::size_t i = 0; i < CodeRecord::kAttributes && i < ids.AttrValues.size(); ++i)
    Write(ids.AttrValues[i], CodeFields::AttributeValue(code, i));
}

void CodeRecord::ReadFromShape(const _MapAnticorruptionLayer_::ShapeObject& shape, CodeRecord& record) {
  record.CodeName = Util::WideToUtf8(shape.CodeName.GetValue());
  // The shape keeps 32 bits, so a number that ApplyCode replaced comes back as "2147483647" and
  // the original cannot be recovered from here.
  record.CodeNumber = std::to_string(shape.CodeID.GetValue());
  record.CodeDescription = Util::WideToUtf8(shape.CodeDescription.GetValue());
  record.CodeCategory = Util::WideToUtf8(shape.CodeCategory.GetValue());
  record.Symbol = Util::WideToUtf8(std::wstring(1, shape.Sign.GetValue()));
  record.AttrNames.assign(kAttributes, {});
  record.AttrValues.assign(kAttributes, {});
  const auto& names = shape.InfoNames.GetValue();
  const auto& values = shape.InfoValues.GetValue();
  // The shape's two lists may differ in length, so each is checked on its own; entries after the
  // fifth are left out and absent ones stay empty.
  for (std::size_t i = 0; i < kAttributes; ++i) {
    if (i < names.size()) record.AttrNames[i] = Util::WideToUtf8(names[i]);
    if (i < values.size()) record.AttrValues[i] = Util::WideToUtf8(values[i]);
  }
}

// Fills a temporary code so that ApplyCode does the conversion. An empty CodeNumber shows the
// whole path: ParseNumber gives the 64-bit maximum, which does not fit, and the shape gets
// 2147483647.
void CodeRecord::WriteToShape(const CodeRecord& record, _MapAnticorruptionLayer_::ShapeObject& shape) {
  _CodeNS_::Code code;
  code.SetName(record.CodeName);
  code.SetNumber(CodeFields::ParseNumber(record.CodeNumber));
  code.SetDescription(record.CodeDescription);
  code.SetCategory(record.CodeCategory);
  code.SetSymbol(record.Symbol);
  for (std::size_t i = 0; i < kAttributes; ++i) {
    if (i < record.AttrNames.size()) CodeFields::SetAttributeName(code, i, record.AttrNames[i]);
    if (i < record.AttrValues.size()) CodeFields::SetAttributeValue(code, i, record.AttrValues[i]);
  }
  ApplyCode(code, shape);
}

void CopyCodeToShape(const _CodeNS_::Code& code, const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape) {
  // A null shape is accepted and nothing is copied.
  if (shape) ApplyCode(code, *shape);
}

void CodeRecord::CreateModelSettings(const std::string& modelName, CodeRecord& record) {
  // Each field from its own prototype: the number is an integer setting that starts at 0 and the
  // symbol starts at "1", so a record no one has filled yet gives a shape code 0 and symbol 49.
  const auto bind = [&modelName](const std::string& suffix, const std::string& key) {
    Settings::SettingObjectPtr object = Settings::GetOrCreateObjectWithoutView(
        "Stng/Prototype/ShapeDescription/" + key, modelName + suffix, L"", L"");
    // A field for which no object comes back gets an empty id, and the remaining fields are still
    // bound.
    return object ? object->GetId().Text() : std::string();
  };
  record.Symbol = bind("_Symbol", "Symbol");
  record.CodeName = bind("_CodeName", "CodeName");
  record.CodeNumber = bind("_CodeNumber", "CodeNumber");
  record.CodeCategory = bind("_CodeCategory", "CodeCategory");
  record.CodeDescription = bind("_CodeDescription", "CodeDescription");
  record.AttrNames.assign(kAttributes, {});
  record.AttrValues.assign(kAttributes, {});
  // In the table's order: the five names, then the five values.
  for (std::size_t i = 0; i < kAttributes; ++i)
    record.AttrNames[i] = bind("_CodeAttrName_" + std::to_string(i + 1), "AttrName_" + std::to_string(i + 1));
  for (std::size_t i = 0; i < kAttributes; ++i)
    record.AttrValues[i] = bind("_CodeAttrValue_" + std::to_string(i + 1), "AttrValue_" + std::to_string(i + 1));
}

// All reads finish before the first write, so the two records may name some of the same settings.
// The number stays text on the way and is not parsed, so "007" is handed on as it was read.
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
