#pragma once
// The captions of a screen are translated in the context of its registered title, so one
// source text can read differently on two screens; a few texts (language names, angle masks)
// are shown as they stand.

#include "Localization/TranslatedText.h"

namespace ScreenBases {

// The text translated in the context (a screen's captions take its title as context).
Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context);
// Shown as it stands (language names, angle masks): the text with no translation looked up.
Localization::TranslatedText Untranslated(const wchar_t* text);

}  // namespace ScreenBases
