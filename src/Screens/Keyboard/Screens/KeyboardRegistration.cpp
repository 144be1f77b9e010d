// The keyboard joins the program: screen 174, the value buttons' way to it, and the gallery's
// states of it.

#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "Screens/Keyboard/Screens/CKP4KeyBoardScreen1.h"
#include "Screens/Keyboard/Screens/KeyboardScreens.h"

namespace {

using KP4Keyboard::CKP4KeyBoardScreen1;

const bool registered = RegisterScreen(CKP4KeyBoardScreen1::kScreenId, L"Keyboard", &CreateScreen<CKP4KeyBoardScreen1>, 7, 0);

// Before any request: the state's Back and its refusals go through the screens from the start.
const bool screensInstalled = [] {
  static KP4Keyboard::KeyboardScreens screens;
  KP4Keyboard::SetKeyboardScreens(&screens);
  return true;
}();

// A value button whose setting the keyboard can edit fills the request. The button's follow-up
// takes the place of the keyboard's OK command: it runs once the typed value is stored, and it
// decides where the keyboard goes (a follow-up that switches nowhere leaves the keyboard shown).
const bool preparer = [] {
  BindingCommand::SetKeyboardPreparer([](const Settings::SettingObjectPtr& setting, const Settings::SettingViewPtr& view,
                                         const CGUICommandPtr& okCommand, const std::shared_ptr<void>& extra) {
    if (!SetKeyboardEditorForSetting(setting, view)) return false;
    // A caller's extra for the keyboard is the validation of the typed text.
    if (extra) GetKeyboardEditorState().SetValidation(std::static_pointer_cast<KP4Keyboard::CKP4ITextValidation>(extra));
    if (okCommand) GetKeyboardEditorState().SetOkCommand(okCommand);
    return true;
  });
  return true;
}();

void Layout(const char* name, int layoutId, int language) {
  ShootStates::Register(CKP4KeyBoardScreen1::kScreenId, name, [layoutId, language](CKP4BaseScreen& screen) {
    if (auto* keyboard = dynamic_cast<CKP4KeyBoardScreen1*>(&screen)) keyboard->ShowLayout(layoutId, language);
  });
}

// A multi-line request (a note): the screen is built for it anew, without the status bar.
void MultiLine() {
  ShootStates::Register(CKP4KeyBoardScreen1::kScreenId, "multiline", [](CKP4BaseScreen&) {
    KeyboardEditorArgs args;
    auto converter = std::make_shared<KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4MultilineConverter,
                                                                      KP4Keyboard::CKP4PointerSource>>();
    converter->GetSource().SetTarget(
        std::make_shared<std::wstring>(L"Boundary stone at the north-east corner, partly covered by gravel; found 0.3 m east of "
        L"the fence post and marked with red paint on its top"));
    args.converter = converter;
    args.multiLine = 1;
    args.insertMode = 1;
    args.layoutId = KP4Keyboard::kLayoutLatinLower;
    SetKeyboardEditorArgs(args);
    CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
    if (!manager) return;
    manager->SwitchToScreen(CKP4ScreenManager::kHomeScreenId, nullptr, 0);
    manager->SwitchToScreen(CKP4KeyBoardScreen1::kScreenId, nullptr, 0);
  });
}

// Every picture of the keyboard is a one-line request in overwrite mode, as the value button of
// the setup name makes it.
const bool shootOpener = ShootStates::RegisterOpen(CKP4KeyBoardScreen1::kScreenId, [] {
  BindingCommand(0, "Stng/Setup/SetupName").Do();
});

const bool shootStates = [] {
  using namespace KP4Keyboard;
  Layout("latin-lower", kLayoutLatinLower, kNoLanguage);
  Layout("latin-one-capital", kLayoutLatinOneShot, kNoLanguage);
  Layout("latin-capitals", kLayoutLatinCapitals, kNoLanguage);
  Layout("digits", kLayoutDigits, kNoLanguage);
  Layout("signed-digits", kLayoutSignedDigits, kNoLanguage);
  Layout("symbols", kLayoutSymbols, kNoLanguage);
  Layout("more-symbols", kLayoutMoreSymbols, kNoLanguage);
  Layout("language-page", kLayoutNationalLower, kNoLanguage);
  Layout("czech", kLayoutNationalLower, kCzech);
  Layout("german", kLayoutNationalLower, kGerman);
  Layout("russian", kLayoutNationalLower, kRussian);
  Layout("polish", kLayoutNationalLower, kPolish);
  MultiLine();
  return true;
}();

}  // namespace

bool KeyboardScreenRegistered() { return registered && preparer && shootStates && shootOpener; }
