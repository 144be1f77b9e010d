/*
 * Builds the command that opens the colour editor, passing the setting's id along in the screen's
 * arguments.
 */
#include "Screens/Bases/GuidancePanels/EditColorCommand.h"

#include <memory>

#include "Commands/SwitchToScreen.h"

namespace GuidanceCommands {

CGUICommandPtr MakeEditColorCommand(const std::string& settingId) {
  return CGUICommandPtr(new Commands::SwitchToScreen(
      kEditColorsScreenId, std::make_shared<CKP4ScreenParamsGuidanceColors>(settingId), 1));
}

}  // namespace GuidanceCommands
