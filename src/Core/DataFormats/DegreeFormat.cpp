/*
 * Reads the angle limit from the key fields of a version 3 descriptor, going back to 360 before
 * anything is checked.
 */
#include "Core/DataFormats/DegreeFormat.h"

#include "Utils/Generic/WideToInt.h"

namespace DataFormats {

bool DegreeFormat::Parse(const std::wstring& head, const FieldList& fields) {
  hasMaxAbsValue = true;
  maxAbsValue = 360;
  if (head != kVersion3Head || fields.empty()) return false;
  for (const std::wstring& field : fields) {
    std::wstring key;
    std::wstring value;
    // A limit taken from an earlier field stays in place when a later field is refused.
    if (!SplitKeyValue(field, key, value) || key != L"maxAbsValue") return false;
    maxAbsValue = Util::WideToInt(value);
  }
  return true;
}

}  // namespace DataFormats
