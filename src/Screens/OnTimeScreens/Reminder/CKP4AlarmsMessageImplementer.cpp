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
  // Closing empties the box's timed commands: the earlier reminder's sound stops with it instead
  // of running beside the new one.
  if (box.IsShown()) box.Hide();
  MessageBoxParams params;
  params.kind = MessageBoxParams::kOk;
  params.text = text_;
  params.autoCloseSeconds = kAutoCloseSeconds;
  params.keepOverScreenSwitch = true;
  box.AddTimedCommand(CGUICommandPtr(new PlaySoundCommand()), kSoundPeriodSeconds);
  box.Show(params);
}

void PlaySoundCommand::Do() { Core::PlaySound(kAlarmSound); }

CGUICommandPtr MakeReminderCommand(const std::wstring& text) { return CGUICommandPtr(new OnAlarmCommand(eC_String(text))); }

}  // namespace CKP4AlarmsMessageImplementer
