/*
 * Looks a fixed text up in the given context and drops its hint, returning either the translated
 * text or its wide string.
 */
#include "Screens/SpectrumScreens/SpectrumScreenTexts.h"

namespace SpectrumScreenTexts {

Localization::TranslatedText Caption(const wchar_t* text, const wchar_t* context) {
  Localization::TranslatedText translated = Localization::Translate(eC_String(text), eC_String(context));
  return translated.DropHint();
}

std::wstring Translate(const wchar_t* text, const wchar_t* context) {
  return Caption(text, context).Text.ToWide();
}

}  // namespace SpectrumScreenTexts
