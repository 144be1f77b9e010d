/*
 * Packs the two setting ids into shared arguments for a forward switch to the editor; nothing
 * opens until the returned command is run.
 */
#include "Screens/Bases/KeyboardCommands/TimeEditorCommand.h"

#include "Commands/SwitchToScreen.h"

namespace KP4Keyboard {

CGUICommandPtr MakeTimeEditorCommand(const std::string& hoursSettingId, const std::string& minutesSettingId) {
  return CGUICommandPtr(new Commands::SwitchToScreen(
      kTimeEditorScreenId, std::make_shared<TimeParameters>(hoursSettingId, minutesSettingId), Commands::kForward));
}

}  // namespace KP4Keyboard
