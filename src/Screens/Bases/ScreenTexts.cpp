/*
 * Turns wide strings into caption texts, either looked up by text and context or, for
 * Untranslated, with the same string as shown and source text.
 */
#include "Screens/Bases/ScreenTexts.h"

#include "Localization/Translate.h"

namespace ScreenBases {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

Localization::TranslatedText Untranslated(const wchar_t* text) {
  Localization::TranslatedText shown;
  shown.Text = eC_String(text);
  shown.SourceText = eC_String(text);
  return shown;
}

}  // namespace ScreenBases
