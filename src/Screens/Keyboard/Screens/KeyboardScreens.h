#pragma once
// The keyboard state's way to the screens: Back through the screen switch, refusals in the main
// window's message box. Installed by the keyboard's registration.

#include "KeyboardCore/State/IKeyboardScreens.h"

namespace KP4Keyboard {

class KeyboardScreens : public IKeyboardScreens {
 public:
  CGUICommandPtr MakeBackCommand() override;
  void ShowMessage(const std::wstring& text) override;
};

}  // namespace KP4Keyboard
