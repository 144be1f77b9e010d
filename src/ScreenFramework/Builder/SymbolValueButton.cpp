#include "ScreenFramework/Builder/SymbolValueButton.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"

namespace ScreenRows {
namespace {

TextStyleValues InSymbolFont(TextStyleValues style) {
  style.SetFont(SymbolFont());
  return style;
}

}  // namespace

int SymbolFont() { return FontResource_t_FromString(L"FNT_WEBDINGS_32"); }

}  // namespace ScreenRows

CKP4ValueButtonControl* ScreenBuilder::AddSymbolValueButton(const Localization::TranslatedText& caption,
                                                            const std::string& settingId) {
  using ScreenRows::InSymbolFont;
  auto* command = new BindingCommand();
  command->SetSettingId(settingId);
  // The editor's choices are symbols as well: shown in the row's font, not as the letters that
  // stand for them.
  command->SetCallback([](CKP4ValueButtonControl* entry, const std::wstring&) {
    if (!entry) return;
    entry->SetNormalTextStyle(InSymbolFont(entry->GetTextStyleOf(vs_Normal)));
    entry->SetActiveTextStyle(InSymbolFont(entry->GetTextStyleOf(vs_Active)));
    entry->SetDisabledTextStyle(InSymbolFont(entry->GetTextStyleOf(vs_Disabled)));
  });
  CKP4ValueButtonControl* button = AddValueCommandButton(caption, settingId, CGUICommandPtr(command), nullptr);
  button->SetNormalValueTextStyle(InSymbolFont(button->GetValueTextStyleOf(vs_Normal)));
  button->SetActiveValueTextStyle(InSymbolFont(button->GetValueTextStyleOf(vs_Active)));
  button->SetDisabledValueTextStyle(InSymbolFont(button->GetValueTextStyleOf(vs_Disabled)));
  return button;
}
