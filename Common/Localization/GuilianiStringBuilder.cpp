/*
 * Carries a translated format's hint and context beside the format text while the arguments go in;
 * SourceText is not taken along, so a TranslatedText built from the result has none.
 */
#include "Localization/GuilianiStringBuilder.h"

#include "Localization/TranslatedText.h"

namespace Localization {

GuilianiStringBuilder::GuilianiStringBuilder(const eC_String& format)
    : FormattedStringBuilder(format.ToWide().c_str()) {}

GuilianiStringBuilder::GuilianiStringBuilder(const eC_String& format, const eC_String& hint, const eC_String& context)
    : FormattedStringBuilder(format.ToWide().c_str()), hint_(hint), context_(context) {}

GuilianiStringBuilder GuilianiStringBuilder::FromTranslatedText(const TranslatedText& text) {
  return GuilianiStringBuilder(text.Text, text.Hint, text.Context);
}

GuilianiStringBuilder operator%(const TranslatedText& text, const std::wstring& argument) {
  // The builder is a new object, so the same format can be filled again with other arguments.
  GuilianiStringBuilder builder = GuilianiStringBuilder::FromTranslatedText(text);
  builder % argument;
  return builder;
}

}  // namespace Localization
