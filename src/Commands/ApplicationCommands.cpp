/*
 * Reaches the kit root and the screen services at the moment of the call; where they are null the
 * command does nothing.
 */
#include "Commands/ApplicationCommands.h"

#include "Commands/ScreenServices.h"
#include "GuiKit/Loop/CGUI.h"

namespace Commands {

void ExitCommand::Do() {
  if (CGUI* root = CGUI::GetInstance()) root->Quit();
}

void ShowMessageBoxCommand::Do() {
  if (IScreenServices* services = GetScreenServices()) {
    // Without auto-close the time-out passed is 0.
    services->ShowMessageBox(text_, hasAutoClose_ ? static_cast<float>(autoCloseSeconds_) : 0.0f, 1);
  }
}

void InvalidateAllCommand::Execute() {
  if (IScreenServices* services = GetScreenServices())
    if (CGUIObject* window = services->GetMainWindowObject()) window->InvalidateArea();
}

}  // namespace Commands
