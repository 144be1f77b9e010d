#pragma once

#include <string>
#include <string_view>

namespace SpacialReferencing::Text {

// Strict UTF-8 <-> wide text (one Unicode code point per wchar_t). Overlong forms, surrogates,
// code points above U+10FFFF and cut-off sequences are refused: the result is false and the
// output is left empty.
bool utf8ToWide(std::string_view text, std::wstring& out);
bool wideToUtf8(std::wstring_view text, std::string& out);
// Wide text to UTF-8 as the system's converter gives it: a surrogate or a value above U+10FFFF
// becomes U+FFFD, so every text converts.
std::string wideToUtf8Replacing(std::wstring_view text);

// ASCII upper case; other bytes unchanged. Element and flag names are compared this way.
std::string toUpperAscii(std::string_view text);
bool equalsIgnoreCaseAscii(std::string_view a, std::string_view b);

}  // namespace SpacialReferencing::Text
