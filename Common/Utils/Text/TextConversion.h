#pragma once
// The one UTF-8 / wide-text conversion pair of the program. Wide text holds Unicode code points
// (wchar_t is 32 bits on Linux); where bytes must leave the process as UTF-16 the border
// converts with ToUtf16 / FromUtf16.

#include <string>

namespace Util {

// Decodes UTF-8. Stops at the first NUL of the result; malformed input gives the empty text.
std::wstring Utf8ToWide(const std::string& utf8);

// Encodes as UTF-8. Stops at the first NUL; a lone surrogate or an invalid code point gives the
// empty text.
std::string WideToUtf8(const std::wstring& wide);

// UTF-16 code units for file formats and protocols that store UTF-16; malformed input gives the
// empty text.
std::u16string ToUtf16(const std::wstring& wide);
std::wstring FromUtf16(const std::u16string& utf16);

// For C-style callers: a new NUL-terminated array allocated with malloc (the caller frees it with
// free), or nullptr for a null or malformed input or when memory runs out.
wchar_t* Utf8ToWideAlloc(const char* utf8);
char* WideToUtf8Alloc(const wchar_t* wide);

// The value with 17 significant digits in general notation (so it reads back as the same
// double); the empty text when it cannot be written.
std::string ToString(double value);
std::wstring ToWString(double value);

}  // namespace Util
