/*
 * Tests names one character at a time and logs refusals.
 */
#include "MapAccess/ShapeNames.h"

#include "Utils/Logging/Log.h"

namespace MapAccess {

const char* const kShapeNameRefused = "the name holds a control character";

bool IsStorableShapeName(const std::wstring& name) {
  for (const wchar_t c : name) {
    // Space (0x20) and U+00A0 pass, tab (0x09) does not; an empty name passes.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  }
  return true;
}

bool CheckShapeName(const std::wstring& name, const char* what) {
  if (IsStorableShapeName(name)) return true;
  Util::Log(std::string(what) + ": shape refused, " + kShapeNameRefused);
  return false;
}

}  // namespace MapAccess
