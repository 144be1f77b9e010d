#include "Screens/OnTimeScreens/Reminder/CKP4AlarmsMessageImplementer.h"

#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Audio/AudioOutput.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace CKP4AlarmsMessageImplementer {

const wchar_t* const kAlarmSound = L"Sounds/bulleye_in.wav";

void OnAlarmCommand::Do() {
  CKP4Window* window = GetMainWindow();
  if (!window) return;
  CKP4MessageBox& box = window->GetSecondMessageBox();
  // A reminder that comes while another is shown takes over the box and adds its own sound to the
  // one already repeating; both end when the box closes.
  MessageBoxParams params;
  params.kind = MessageBoxParams::kOk;
  params.text = text_;
  params.autoCloseSeconds = kAutoCloseSeconds;
  box.AddTimedCommand(CGUICommandPtr(new PlaySoundCommand()), kSoundPeriodSeconds);
  box.Show(params);
  box.KeepOverScreenSwitch();
}

void PlaySoundCommand::Do() { Core::PlaySound(kAlarmSound); }

CGUICommandPtr MakeReminderCommand(const std::wstring& text) { return CGUICommandPtr(new OnAlarmCommand(eC_String(text))); }

}  // namespace CKP4AlarmsMessageImplementer
