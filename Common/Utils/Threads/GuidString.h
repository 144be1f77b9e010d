#pragma once
// A new random identifier as text: 38 characters, braces around 8-4-4-4-12 upper-case digits.

#include <string>

namespace Util {

std::wstring NewGuidString();

}  // namespace Util
