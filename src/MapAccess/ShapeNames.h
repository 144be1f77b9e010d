#pragma once
// What a shape's name may hold before it is stored. The stores keep names as C texts, so a name
// with a NUL would be kept cut at it and other control characters (line ends, escapes) break the
// exports and the lists that show it: such a name is refused whole, with a log line, never
// stored changed.

#include <string>

namespace MapAccess {

// The message of a refusal (logged, and shown by the tools).
extern const char* const kShapeNameRefused;  // "the name holds a control character"

// False for a name with a control character (below U+0020, U+007F, or U+0080..U+009F).
bool IsStorableShapeName(const std::wstring& name);

// IsStorableShapeName, logging the refusal of `what` ("AddShape", ...).
bool CheckShapeName(const std::wstring& name, const char* what);

}  // namespace MapAccess
