#include "Screens/CoordinateSystemScreens/EnteringCommands.h"

#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"

using namespace CoordSystemScreens;

namespace {
void SwitchTo(int screenId, int mode) {
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SwitchToScreen(screenId, nullptr, mode);
}
}  // namespace

void CKP4GroupEnteringCommand::Do() {
  CoordSystems::GetCoordSystemSelection().groupStack.push_back(key_);
  SwitchTo(kSelection, kForward);
}

void CKP4CSEnteringCommand::Do() {
  CoordSystems::CoordSystemSelection& selection = CoordSystems::GetCoordSystemSelection();
  selection.groupStack.push_back(key_);
  if (selection.selectedKey != key_) {
    selection.selectedKey = key_;
    selection.compound.SelectHeightSystem(-1);
    selection.compound.SelectGeoid(-1);
    selection.compound.SetSelectedTransformation(-1);
  }
  SwitchTo(kCompoundSystem, kForward);
}

void CKP4GroupBackScreen::Do() {
  auto& stack = CoordSystems::GetCoordSystemSelection().groupStack;
  if (!stack.empty()) stack.pop_back();
  SwitchTo(stack.empty() ? kCoordinateSystem : kSelection, kBack);
}
