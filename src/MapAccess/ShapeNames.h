#pragma once
// What a shape's name may hold before the domain side stores it: a name with a control character
// (a NUL, line ends, escapes) is refused whole there, with a log line, never stored changed. The
// SQL-store commands keep such a name as given.

#include <string>

namespace MapAccess {

// The message of a refusal (logged, and shown by the tools).
extern const char* const kShapeNameRefused;  // "the name holds a control character"

// False for a name with a control character (below U+0020, U+007F, or U+0080..U+009F).
bool IsStorableShapeName(const std::wstring& name);

// IsStorableShapeName, logging the refusal of `what` ("AddShape", ...).
bool CheckShapeName(const std::wstring& name, const char* what);

}  // namespace MapAccess
