/*
 * Lays out one column with two check boxes, each tied to its setting by path, so the class keeps
 * no state and has no save step of its own.
 */
#include "Screens/MapScreens/KP4LocksScreen.h"

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const Localization::ContextTexts Text(L"Locks");

// Evaluated during static initialisation, which enters the screen's creator under its id without
// an explicit call.
const bool registered = RegisterScreen(KP4LocksScreen::kScreenId, L"Locks", &CreateScreen<KP4LocksScreen>, 8, 0);

}  // namespace

KP4LocksScreen::KP4LocksScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->AddWideLabel(Text(L""));
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Lock Fn Buttons on the Top"), kLockFn);
  grid.NextRow();
  builder->AddBoundCheckBox(Text(L"Lock keys & touch pad when tilted more than 15"), kLockUserInput);
  // The pops mirror the pushes in reverse order: height first, then width.
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();
}
