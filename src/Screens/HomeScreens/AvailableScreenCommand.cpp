/*
 * Looks the target up anew on each run, so a later registration counts at once; a missing factory
 * means unavailable, and an empty wrapped command does nothing.
 */
#include "Screens/HomeScreens/AvailableScreenCommand.h"

#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace Commands {

bool IsScreenAvailable(int screenId) {
  const KP4ScreensFactory* factory = GetScreensFactory();
  return factory && factory->IsRegistered(screenId);
}

void AvailableScreenCommand::Do() {
  if (!IsScreenAvailable(targetId_)) {
    ShowMessageBox(Localization::Translate(eC_String(L"This screen is not available yet"), eC_String(L"Home")).Text,
                   0, 1);
    return;
  }
  if (open_) open_->Do();
}

}  // namespace Commands
