/*
 * Keeps the stack of entered catalogue keys in step with the screens: entering pushes a key and
 * switches forward, going back pops one and switches back.
 */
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
  CoordSystems::GetCoordSystemMemStorage().GetGroupStack().push_back(key_);
  SwitchTo(kSelection, kForward);
}

void CKP4CSEnteringCommand::Do() {
  MemStorage& memory = CoordSystems::GetCoordSystemMemStorage();
  memory.GetGroupStack().push_back(key_);
  // Entering the system already selected keeps its height system, geoid and transformation;
  // another system starts with none, as the old indices were picked for the former one.
  if (memory.GetSelectedKey() != key_) {
    memory.GetSelectedKey() = key_;
    CoordSystems::CompoundSystemModel& compound = memory.GetCompoundSystemModel();
    compound.SelectHeightSystem(-1);
    compound.SelectGeoid(-1);
    compound.SetSelectedTransformation(-1);
  }
  SwitchTo(kCompoundSystem, kForward);
}

void CKP4GroupBackScreen::Do() {
  auto& stack = CoordSystems::GetCoordSystemMemStorage().GetGroupStack();
  // With two keys the pop leaves one and leads to the selection; with one it empties the stack.
  if (!stack.empty()) stack.pop_back();
  SwitchTo(stack.empty() ? kCoordinateSystem : kSelection, kBack);
}
