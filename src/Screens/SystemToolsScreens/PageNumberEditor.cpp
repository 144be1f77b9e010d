/*
 * Makes a command that opens the keyboard screen on a shared page number text, with an integer
 * converter between the two.
 */
#include "Screens/SystemToolsScreens/PageNumberEditor.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "Screens/Bases/ScreenTexts.h"

namespace SystemToolsScreens {

// The command holds its own reference to the text, so the text outlives the screen that made the
// command. The caption is translated here, once, and not each time the command runs.
CGUICommandPtr EditPageNumberByKeyboard(const std::shared_ptr<std::wstring>& value, const wchar_t* context) {
  const std::wstring caption = ScreenBases::Text(L"Edit", context).Text.ToWide();
  return CGUICommandPtr(new Commands::DelegatedCommand([value, caption] {
    using Converter = KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4IntConverter, KP4Keyboard::CKP4PointerSource>;
    auto converter = std::make_shared<Converter>();
    converter->GetSource().SetTarget(value);
    KeyboardEditorArgs editor;
    editor.layoutId = KP4Keyboard::kSignedDigitPadLayout;
    editor.caption = caption;
    editor.converter = converter;
    editor.okCommand = CGUICommandPtr(new Commands::BackScreenCommand());
    // The arguments go in before the switch is posted, so they are in place when the keyboard
    // screen opens.
    SetKeyboardEditorArgs(editor);
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(
        new Commands::SwitchToScreen(CKP4ScreenManager::kKeyboardScreenId, ScreenArgsPtr(), Commands::kForward)));
  }));
}

}  // namespace SystemToolsScreens
