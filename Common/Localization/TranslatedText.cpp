/*
 * Builds texts from UTF-8 or a filled builder and fetches a context's own hint; nothing here sets
 * SourceText.
 */
#include "Localization/TranslatedText.h"

#include <cstring>

#include "Localization/CheckedUtf8.h"
#include "Localization/GuilianiStringBuilder.h"
#include "Localization/Translate.h"

namespace Localization {

TranslatedText::TranslatedText(const char* utf8) {
  std::wstring wide;
  // The null test comes first because std::string must not be built from a null pointer.
  if (utf8 != nullptr && Utf8ToWideChecked(std::string(utf8), wide)) Text = eC_String(wide);
}

TranslatedText::TranslatedText(const GuilianiStringBuilder& builder)
    : Text(builder.GetString()), Hint(builder.GetHint()), Context(builder.GetContext()) {}

TranslatedText& TranslatedText::operator=(const eC_String& text) {
  Text = text;
  Hint = eC_String();
  Context = eC_String();
  return *this;
}

TranslatedText& TranslatedText::UseContextHint() {
  // An empty Context is not looked up and leaves Hint empty.
  Hint = Translate(Context, Context).Hint;
  return *this;
}

}  // namespace Localization
