#pragma once
// Conversions between the program's texts (std::wstring, std::string) and the kit's eC_String,
// and stream output of kit strings for logging. Stateless; safe on any thread.

#include <ostream>
#include <string>

#include "GuiKit/Core/eC_String.h"
#include "Utils/Logging/Log.h"

eC_String WideToGuilianiString(const wchar_t* text);
eC_String WStringToGuilianiString(const std::wstring& text);
std::wstring GuilianiStringToWString(const eC_String& text);
// The kit's single-byte copy: characters above U+00FF are dropped, the others become one byte.
std::string GuilianiStringToString(const eC_String& text);
std::wostream& WriteGuilianiString(std::wostream& out, const eC_String& text);
std::ostream& OutputGuilianiString(std::ostream& out, const eC_String& text);
// Texts stored or received as UTF-8 (settings files, codes, peers' answers).
std::wstring Utf8ToWString(const std::string& text);
eC_String Utf8ToGuilianiString(const std::string& text);

namespace Util {
// The kit-string form of the program log (single-byte text, as OutputGuilianiString writes it).
void Log(eC_String text, bool newline = true, int category = LogDefault);
}  // namespace Util
