/*
 * Answers the keyboard state's requests with screen actions: a new back command per call, and a
 * message box.
 */
#include "Screens/Keyboard/Screens/KeyboardScreens.h"

#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace KP4Keyboard {

CGUICommandPtr KeyboardScreens::MakeBackCommand() { return CGUICommandPtr(new Commands::BackScreenCommand()); }

void KeyboardScreens::ShowMessage(const std::wstring& text) { ShowMessageBox(eC_String(text), 0.0f, 1); }

}  // namespace KP4Keyboard
