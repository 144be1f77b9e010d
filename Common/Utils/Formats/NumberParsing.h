#pragma once
// Decimal texts read as real numbers the tolerant way: whatever is not exactly a number (empty
// text, letters, trailing characters) gives NaN instead of an error.

#include <string>

// The lexical conversion of the text as a stream reads a decimal number; NaN when it fails (an
// infinity text too).
double StringToDouble(const std::string& text);
// The same for wide text (converted to UTF-8 first).
double WStringToDouble(const std::wstring& text);
