#pragma once
// A translated format ("%1%", "%2%", ...) with its first value put in. Further values follow with
// the builder's operator%, in the order of their numbers; the translated format's hint and
// context ride along, so a TranslatedText built from the result keeps them.
//
// Kept out of the widely included translation headers on purpose: only the screens that format
// counts and page numbers include it.

#include <string>

#include "GuiKit/Core/eC_String.h"
#include "Localization/GuilianiStringBuilder.h"

namespace Localization {

class TranslatedText;

GuilianiStringBuilder FormatTranslated(const TranslatedText& format, const std::wstring& argument);
GuilianiStringBuilder FormatTranslated(const TranslatedText& format, const eC_String& argument);
// A number takes the form its placeholder gives ("%1$02d", "%1$.1f") where it is the format's only
// value; where further values follow, it goes in as its plain decimal text, as they do.
GuilianiStringBuilder FormatTranslated(const TranslatedText& format, long long argument);
inline GuilianiStringBuilder FormatTranslated(const TranslatedText& format, int argument) {
  return FormatTranslated(format, static_cast<long long>(argument));
}
GuilianiStringBuilder FormatTranslated(const TranslatedText& format, double argument);

}  // namespace Localization
