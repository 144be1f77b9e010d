#pragma once
// The reminder box of due alarms: the main window's second message box with one button, closing
// by itself after 59 s, and the alarm sound every 2 s while it is open. A new reminder takes over
// the box shown and adds its own sound to the one already repeating; both end when it closes.

#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"

namespace CKP4AlarmsMessageImplementer {

// "Sounds/bulleye_in.wav" below the program folder.
extern const wchar_t* const kAlarmSound;
constexpr float kAutoCloseSeconds = 59.0f;
constexpr float kSoundPeriodSeconds = 2.0f;

// Shows the box (GUI thread).
class OnAlarmCommand : public CGUICommand {
 public:
  explicit OnAlarmCommand(const eC_String& text) : text_(text) {}
  void Do() override;
  const eC_String& GetText() const { return text_; }

 private:
  eC_String text_;
};

// Plays the alarm sound once.
class PlaySoundCommand : public CGUICommand {
 public:
  void Do() override;
};

// What the alarms manager posts for a reminder text.
CGUICommandPtr MakeReminderCommand(const std::wstring& text);

}  // namespace CKP4AlarmsMessageImplementer
