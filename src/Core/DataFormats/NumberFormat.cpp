/*
 * Reads descriptor fields into the sign, the digit limits and the range, in one of three ways
 * chosen by the version head. Parse first goes back to the construction defaults, so nothing of an
 * earlier descriptor mixes with the new one. Fields take effect one at a time: after a refusal,
 * those already read keep their values.
 */
#include "Core/DataFormats/NumberFormat.h"

#include <cstdint>

#include "Utils/Formats/NumberParsing.h"
#include "Utils/Generic/WideToInt.h"

namespace DataFormats {

void NumberFormat::Reset() { *this = NumberFormat(); }

void NumberFormat::ParsePattern(const std::wstring& pattern) {
  sign = false;
  integerMinLength = integerMaxLength = fractionMinLength = fractionMaxLength = 0;
  // Digits are counted into the pair these point at, and "." moves them to the fraction pair:
  // "+########0.0##" gives 1 to 9 integer digits and 1 to 3 fraction digits.
  int* currentMin = &integerMinLength;
  int* currentMax = &integerMaxLength;
  for (wchar_t c : pattern) {
    switch (c) {
      case L'+':
        sign = true;
        break;
      case L'.':
        currentMin = &fractionMinLength;
        currentMax = &fractionMaxLength;
        break;
      case L'#':
        ++*currentMax;
        break;
      case L'0':
        ++*currentMin;
        ++*currentMax;
        break;
      default:
        break;
    }
  }
  // A limit the pattern did not count becomes 1, so "###" ends with 1 to 3 integer digits and
  // exactly 1 fraction digit.
  for (int* length : {&integerMinLength, &integerMaxLength, &fractionMinLength, &fractionMaxLength})
    if (*length == 0) *length = 1;
}

bool NumberFormat::ParseKeyField(const std::wstring& field) {
  std::wstring key;
  std::wstring value;
  if (!SplitKeyValue(field, key, value)) return false;
  if (key == L"sign") {
    // Any value other than the exact text "yes" switches the sign off and still counts as a good
    // field.
    sign = value == L"yes";
  } else if (key == L"entierMinLength") {
    integerMinLength = Util::WideToInt(value);
  } else if (key == L"entierMaxLength") {
    integerMaxLength = Util::WideToInt(value);
  } else if (key == L"fractionMinLength") {
    fractionMinLength = Util::WideToInt(value);
  } else if (key == L"fractionMaxLength") {
    fractionMaxLength = Util::WideToInt(value);
  } else if (key == L"minValue") {
    hasMinimum = true;
    minimum = WStringToDouble(value);
  } else if (key == L"maxValue") {
    hasMaximum = true;
    maximum = WStringToDouble(value);
  } else {
    return false;
  }
  return true;
}

bool NumberFormat::Parse(const std::wstring& head, const FieldList& fields) {
  Reset();
  if (head.empty()) return false;
  if (head == kVersion1Head) {
    if (fields.empty()) return false;
    // A bare "VER01:" arrives as one empty pattern and is accepted, with all four limits at 1 and
    // no sign.
    ParsePattern(fields.front());
    for (std::size_t i = 1; i < fields.size(); ++i)
      if (!ParseKeyField(fields[i])) return false;
    return true;
  }
  if (head == kVersion2Head) {
    for (const std::wstring& field : fields)
      if (!ParseKeyField(field)) return false;
    return true;
  }
  if (head == kVersion3Head) {
    for (const std::wstring& field : fields) {
      std::wstring key;
      std::wstring value;
      if (!SplitKeyValue(field, key, value) || key != L"maxAbsValue") return false;
      // Negated in 64 bits: the most negative int has no positive twin.
      const std::int64_t limit = Util::WideToInt(value);
      hasMinimum = hasMaximum = true;
      minimum = static_cast<double>(-limit);
      maximum = static_cast<double>(limit);
      // The digit limit is the length of the text as written, so "360" allows 3 integer digits.
      integerMaxLength = static_cast<int>(value.size());
    }
    fractionMaxLength = kMaxFractionDigits;
    return true;
  }
  return false;
}

}  // namespace DataFormats
