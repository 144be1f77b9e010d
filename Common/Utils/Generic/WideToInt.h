#pragma once
// A wide text read as a 32-bit integer; the largest 32-bit integer when it is not exactly one
// (empty, letters, blanks, too large). Never throws.

#include <string>

namespace Util {

int WideToInt(const std::wstring& text);

}  // namespace Util
