/*
 * Looks up the action screen's texts; the one-argument form forwards to the other with the
 * screen's own context.
 */
#include "Screens/ActionScreen/Controls/ActionTexts.h"

#include "Localization/Translate.h"

namespace ActionScreen {

const wchar_t kNotAvailable[] = L"-";

std::wstring Tr(const wchar_t* text) { return Tr(text, L"Action Screen"); }

std::wstring Tr(const wchar_t* text, const wchar_t* context) {
  return Localization::Translate(eC_String(text), eC_String(context)).Text.ToWide();
}

}  // namespace ActionScreen
