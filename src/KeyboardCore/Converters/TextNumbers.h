#pragma once
// The numbers the converters and validations read from fragment texts.

#include <climits>
#include <string>

namespace KP4Keyboard {

// A decimal integer with an optional sign and nothing else; anything else, an empty text or a
// value outside 32 bits gives this.
constexpr int kNoNumber = INT_MAX;

int TextToInt(const std::wstring& text);
// Not-a-number when the text is not a number.
double TextToDouble(const std::wstring& text);

}  // namespace KP4Keyboard
