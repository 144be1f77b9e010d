/*
 * Fills a two-column radio group from the list of languages, each button bound to an item of the
 * language setting. The buttons do not load a language themselves: choosing one changes the
 * setting, and the screen, subscribed as its observer, reacts in OnChanged. The subscription lasts
 * from the end of the constructor to the destructor.
 */
#include "Screens/SettingsScreens/CKP4LanguageScreen.h"

#include <string>

#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SettingsScreens/LanguageChoices.h"
#include "Screens/SettingsScreens/SettingsDeviceFacts.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/Text/TextConversion.h"

namespace {

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4LanguageScreen::kScreenId, L"Language", &CreateScreen<CKP4LanguageScreen>,
                   ScreenStyles::kLanguage, 0);

}  // namespace

CKP4LanguageScreen::CKP4LanguageScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  ColumnsScope columns(*builder);
  columns.Begin(2, 0);
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->BeginRadioGroup();
  for (const SettingsScreens::LanguageChoice& language :
       SettingsScreens::LanguageChoices(SettingsScreens::GetDeviceFacts().isExtendedMode())) {
    // The item path is the setting's path, a slash and the language code; for a code "de" it would
    // end in "/de".
    const std::string item = std::string(SettingsScreens::kLanguageSetting) + "/" + Util::WideToUtf8(language.code);
    CKP4RadioButtonControl* button =
        columns.Next().AddRadioButton(ScreenBases::Untranslated(language.name), item);
    if (button) button->SetAutoTestId(Util::WideToUtf8(language.code));
    // Pushed even when null, so that positions in buttons_ keep matching the list of languages;
    // users of GetButtons must allow for null.
    buttons_.push_back(button);
  }
  builder->GetGrid().Arrange();
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler())
    observers->Subscribe(SettingsScreens::kLanguageSetting, this);
}

CKP4LanguageScreen::~CKP4LanguageScreen() {
  // The observer handler was given a plain pointer to this screen, so it has to drop it before the
  // screen is gone.
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) observers->UnsubscribeAll(this);
}

void CKP4LanguageScreen::OnChanged(Settings::ISettingObject* object) {
  if (!object || object->GetId().Text() != SettingsScreens::kLanguageSetting) return;
  SettingsScreens::ApplyLanguageSetting();
}
