/*
 * Adapts Localization::Translate to these screens: Tr takes the context first, while Translate
 * wants the text first, so the arguments are swapped here.
 */
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"

#include "Localization/Translate.h"

namespace ReceiverSettings {

Localization::TranslatedText Tr(const wchar_t* context, const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

Localization::TranslatedText Tr(const wchar_t* context, const std::wstring& text) { return Tr(context, text.c_str()); }

}  // namespace ReceiverSettings
