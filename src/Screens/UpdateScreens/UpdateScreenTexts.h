#pragma once
// Captions of the update screens: translated in the screen's context, the hint dropped.

#include "Localization/TranslatedText.h"

namespace UpdateScreenTexts {

Localization::TranslatedText Caption(const wchar_t* text, const wchar_t* context);
// The same with the hint kept.
Localization::TranslatedText CaptionWithHint(const wchar_t* text, const wchar_t* context);

}  // namespace UpdateScreenTexts
