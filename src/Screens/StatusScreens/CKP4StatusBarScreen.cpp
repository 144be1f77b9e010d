/*
 * Gives each pop-up its arrows, its focus and the one-time overheat notice, all by asking the main
 * window's bar for the neighbours and the button that belong to the screen's id. Every use of the
 * bar allows for its absence: the arrows then do nothing and the focus follows the base screen.
 */
#include "Screens/StatusScreens/CKP4StatusBarScreen.h"

#include "Commands/ApplicationCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/SystemState.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/StatusScreens/CKP4StatusBar.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Sound/IAudioPlayback.h"
#include "Styles.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// Builds one arrow button; target matters only when there is a bar.
BottomLineButton Arrow(int image, CKP4StatusBar* bar, int target, int mode) {
  BottomLineButton button;
  // An empty caption: the arrow image says it all, in every language.
  button.caption = eC_String();
  button.imageId = image;
  button.shown = true;
  // Without a bar the arrows stay but do nothing.
  if (bar) button.command = CGUICommandPtr(new Commands::SwitchToScreen(target, nullptr, mode));
  return button;
}

}  // namespace

// Null also when the main window's bar is of another type, since the cast is checked.
CKP4StatusBar* CKP4StatusBarScreen::GetBar() { return dynamic_cast<CKP4StatusBar*>(::GetStatusBar()); }

std::wstring CKP4StatusBarScreen::TonePath(int tone) {
  // Pads to two digits: tone 7 gives "tone07.wav", tone 17 gives "tone17.wav".
  const std::wstring name = (tone < 10 ? L"tone0" : L"tone") + std::to_wstring(tone) + L".wav";
  return Util::CombinePath(Util::CombinePath(Util::GetProgramDirectory(), L"Sounds"), name);
}

CKP4StatusBarScreen::CKP4StatusBarScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CKP4StatusBar* bar = GetBar();
  const int id = GetScreenId();
  BottomLineButtons record;
  record.left = Arrow(IMG_BOTTOMLINE_ICONS_TOPICONSLEFT, bar, bar ? bar->GetPreviousScreenId(id) : id, 2);
  record.right = Arrow(IMG_BOTTOMLINE_ICONS_TOPICONSRIGHT, bar, bar ? bar->GetNextScreenId(id) : id, 1);
  bottomLine = record;
}

void CKP4StatusBarScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  if (CKP4StatusBar* bar = GetBar()) bar->FocusButton(GetScreenId());
}

bool CKP4StatusBarScreen::FocusFirst() {
  CKP4StatusBar* bar = GetBar();
  // A screen the bar has no button for falls back to its own first control.
  if (!bar || !bar->GetButton(GetScreenId())) return CKP4BaseScreen::FocusFirst();
  bar->FocusButton(GetScreenId());
  return true;
}

void CKP4StatusBarScreen::OnActivate() {
  SystemState* state = GetStatusBarDevices().GetSystemState();
  // While the start-up is unfinished the pending flag stays set, so the notice is kept for a later
  // activation.
  if (!state || !state->uiStarted.load() || !state->overheatMessagePending.load()) return;
  CGUICommandPtr box(new Commands::ShowMessageBoxCommand(eC_String(Settings::GetValueTextById(kOverheatSetting))));
  if (IAudioPlayback* audio = GetStatusBarDevices().GetAudio()) audio->PlaySnd(TonePath(17));
  CGUICommandHandler::Instance().AddCommand(box);
  // Cleared once the box is queued, so the next pop-up does not show the notice again.
  state->overheatMessagePending.store(0);
}
