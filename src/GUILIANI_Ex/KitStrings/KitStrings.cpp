/*
 * Converts texts between the standard string types and eC_String, mostly by one call into the kit
 * or the text helpers. Two paths lose nothing on purpose and one does: UTF-8 input goes through
 * std::wstring on its way to the kit, while stream output and the log take the single-byte copy.
 */
#include "GUILIANI_Ex/KitStrings/KitStrings.h"

#include <cwchar>
#include <sstream>

#include "Utils/Text/TextConversion.h"

// Null is treated as an empty text, so callers may pass an optional pointer unchecked.
eC_String WideToGuilianiString(const wchar_t* text) { return eC_String(text != nullptr ? text : L""); }

eC_String WStringToGuilianiString(const std::wstring& text) { return eC_String(text); }

std::wstring GuilianiStringToWString(const eC_String& text) { return text.ToWide(); }

std::string GuilianiStringToString(const eC_String& text) { return text.ToSingleByte(); }

std::wostream& WriteGuilianiString(std::wostream& out, const eC_String& text) { return out << text.ToWide(); }

// Narrow output loses characters: "A" followed by U+20AC is written as "A" alone.
// WriteGuilianiString keeps the wide text.
std::ostream& OutputGuilianiString(std::ostream& out, const eC_String& text) {
  return out << GuilianiStringToString(text);
}

std::wstring Utf8ToWString(const std::string& text) { return Util::Utf8ToWide(text); }

eC_String Utf8ToGuilianiString(const std::string& text) { return WStringToGuilianiString(Utf8ToWString(text)); }

namespace Util {

void Log(eC_String text, bool newline, int category) {
  // Nothing is converted while logging is off.
  if (!IsLoggingEnabled()) return;
  std::ostringstream out;
  OutputGuilianiString(out, text);
  // The std::string argument selects the program log's own overload, not this function again.
  Log(out.str(), newline, category);
}

}  // namespace Util
