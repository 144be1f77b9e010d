#pragma once
// The texts of one translation context, for a file whose visible texts all share it:
//   const Localization::ContextTexts Text(L"Add Point");
//   ... Text(L"Name") ...  // "Name" translated in the context "Add Point"
// Built at compile time, so a screen's static registration may already ask it for texts.

#include "GuiKit/Core/eC_String.h"
#include "Localization/Translate.h"
#include "Localization/TranslatedText.h"

namespace Localization {

class ContextTexts {
 public:
  explicit constexpr ContextTexts(const wchar_t* context) : context_(context) {}

  TranslatedText operator()(const wchar_t* text) const { return Translate(eC_String(text), eC_String(context_)); }

 private:
  const wchar_t* context_;
};

}  // namespace Localization
