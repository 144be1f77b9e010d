/*
 * Each call builds a new command with its own empty argument object, so two draw buttons share
 * neither the command nor its arguments.
 */
#include "MapControl/Commands/DrawScreenCommand.h"

#include <memory>

#include "Localization/Translate.h"

namespace Commands {

SmartPtr::SharedPtr<SwitchToScreenCommand> MakeDrawScreenCommand() {
  SmartPtr::SharedPtr<SwitchToScreenCommand> command(
      new SwitchToScreenCommand(HistoryEntry{kDrawMenuScreenId, std::make_shared<ScreenArgs>()}, kForward));
  command->SetImage(kMapDrawIcon);
  command->SetCaption(Localization::Translate("Draw", "Map View"));
  return command;
}

}  // namespace Commands
