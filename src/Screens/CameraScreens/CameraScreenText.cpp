/*
 * Wraps a caption and its context as kit strings and hands both to the translator.
 */
#include "Screens/CameraScreens/CameraScreenText.h"

#include "Localization/Translate.h"

namespace CameraScreens {

Localization::TranslatedText Text(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context));
}

}  // namespace CameraScreens
