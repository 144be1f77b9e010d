#pragma once
// What the editing state needs of the screens without reaching them: the command that leaves the
// keyboard for the screen that opened it, and the message box a refused text is shown in. The
// keyboard's screen module installs the one implementation when it registers its screens. GUI
// thread only.

#include <string>

#include "GuiKit/Commands/CGUICommand.h"

namespace KP4Keyboard {

class IKeyboardScreens {
 public:
  virtual ~IKeyboardScreens() = default;
  // A new command back to the previous screen.
  virtual CGUICommandPtr MakeBackCommand() = 0;
  virtual void ShowMessage(const std::wstring& text) = 0;
};

// Null uninstalls. Without screens a request ends with no command and a refusal is only logged.
void SetKeyboardScreens(IKeyboardScreens* screens);
IKeyboardScreens* GetKeyboardScreens();

}  // namespace KP4Keyboard
