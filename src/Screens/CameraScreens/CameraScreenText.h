#pragma once
// The captions of the camera screens, translated in the context of their screen's title.

#include "Localization/TranslatedText.h"

namespace CameraScreens {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context);

}  // namespace CameraScreens
