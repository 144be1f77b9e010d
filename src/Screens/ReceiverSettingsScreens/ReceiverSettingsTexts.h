#pragma once
// Captions of these screens: translated with the screen's title as the context.

#include "Localization/TranslatedText.h"

namespace ReceiverSettings {

Localization::TranslatedText Tr(const wchar_t* context, const wchar_t* text);
Localization::TranslatedText Tr(const wchar_t* context, const std::wstring& text);

}  // namespace ReceiverSettings
