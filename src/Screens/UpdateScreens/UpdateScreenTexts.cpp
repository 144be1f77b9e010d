/*
 * Translates the update screens' captions through one lookup in the caller's context; the plain
 * caption is the hinted one with its hint dropped.
 */
#include "Screens/UpdateScreens/UpdateScreenTexts.h"

#include "Localization/Translate.h"

namespace UpdateScreenTexts {

Localization::TranslatedText Caption(const wchar_t* text, const wchar_t* context) {
  Localization::TranslatedText translated = CaptionWithHint(text, context);
  return translated.DropHint();
}

Localization::TranslatedText CaptionWithHint(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

}  // namespace UpdateScreenTexts
