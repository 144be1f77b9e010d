#pragma once
// A translated text as the screens hold it: the text to show, the item's hint, the context it
// was asked for in and the source text.

#include <string>

#include "GuiKit/Core/eC_String.h"

namespace Localization {

class GuilianiStringBuilder;

class TranslatedText {
 public:
  TranslatedText() = default;
  TranslatedText(eC_String text, eC_String hint, eC_String context, eC_String sourceText)
      : Text(std::move(text)), Hint(std::move(hint)), Context(std::move(context)), SourceText(std::move(sourceText)) {}
  // Plain, untranslated texts: only Text is set.
  TranslatedText(const eC_String& text) : Text(text) {}            // NOLINT(google-explicit-constructor)
  TranslatedText(const wchar_t* text) : Text(eC_String(text)) {}   // NOLINT(google-explicit-constructor)
  TranslatedText(const std::wstring& text) : Text(eC_String(text)) {}  // NOLINT(google-explicit-constructor)
  // UTF-8; a text that is not valid UTF-8 gives an empty Text.
  TranslatedText(const char* utf8);  // NOLINT(google-explicit-constructor)
  // The builder's formatted result, with its hint and context.
  TranslatedText(const GuilianiStringBuilder& builder);  // NOLINT(google-explicit-constructor)

  // Text = the string; hint and context emptied; the source text kept.
  TranslatedText& operator=(const eC_String& text);

  void ClearText() { Text = eC_String(); }
  TranslatedText& DropHint() {
    Hint = eC_String();
    return *this;
  }
  // Hint = the hint of the item whose source text is the context's own name, in that context.
  TranslatedText& UseContextHint();

  eC_String Text;
  eC_String Hint;
  eC_String Context;
  eC_String SourceText;
};

}  // namespace Localization
