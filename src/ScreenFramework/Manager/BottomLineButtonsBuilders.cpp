/*
 * Puts together the left and right button records of the screens' bottom line. Button makes a
 * translated caption with an icon, Back, Apply and Cancel add their commands, and Record joins two
 * of them with the background flag. A screen gets its own record by value and may change it
 * afterwards.
 */
#include "Controls/BottomLine/BottomLineButtons.h"

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Localization/Translate.h"
#include "Styles.h"

namespace {

// Leaves the command unset; callers that want one add it to the result.
BottomLineButton Button(const wchar_t* caption, int image, bool shown) {
  BottomLineButton button;
  button.caption = Localization::Translate(eC_String(caption), eC_String(L"Bottom Line")).Text;
  button.imageId = image;
  button.shown = shown;
  return button;
}

// A hidden Back keeps its caption and icon but gets no command, so showing it later also means
// giving it one.
BottomLineButton Back(bool shown) {
  BottomLineButton button = Button(L"Back", IMG_BOTTOMLINE_ICONS_MINUS, shown);
  if (shown) button.command = CGUICommandPtr(new Commands::BackScreenCommand());
  return button;
}

CGUICommandPtr BackCommand() { return CGUICommandPtr(new Commands::BackScreenCommand()); }

// The settings command is handed a back command of its own, as in Cancel.
BottomLineButton Apply() {
  BottomLineButton button = Button(L"Apply", IMG_BOTTOMLINE_ICONS_PLUS, true);
  button.command = CGUICommandPtr(new Commands::ApplySettingsCommand(BackCommand()));
  return button;
}

BottomLineButton Cancel() {
  BottomLineButton button = Button(L"Cancel", IMG_BOTTOMLINE_ICONS_MINUS, true);
  button.command = CGUICommandPtr(new Commands::CancelSettingsCommand(BackCommand()));
  return button;
}

// The no-background choice travels in the record's firstOption.
BottomLineButtons Record(BottomLineButton left, BottomLineButton right, bool noBackground) {
  BottomLineButtons record;
  record.left = std::move(left);
  record.right = std::move(right);
  record.firstOption = noBackground;
  return record;
}

}  // namespace

// The record a new screen starts with. Apply is hidden and has no command; SetRightButtonSwitch of
// the base screen supplies both.
BottomLineButtons BottomLineButtons::MakeBackApply() {
  return Record(Back(true), Button(L"Apply", IMG_BOTTOMLINE_ICONS_PLUS, false), false);
}

// Unlike MakeBackApply, Apply is shown and has its command.
BottomLineButtons BottomLineButtons::MakeBackApplyVariant1() { return Record(Back(true), Apply(), false); }

BottomLineButtons BottomLineButtons::MakeCancelApply() { return Record(Cancel(), Apply(), false); }

BottomLineButtons BottomLineButtons::MakeCancelApplyInactive() {
  return Record(Cancel(), Button(L"Apply", IMG_BOTTOMLINE_ICONS_PLUS, false), false);
}

BottomLineButtons BottomLineButtons::MakeCancelApplyInactiveNoBackground() {
  return Record(Cancel(), Button(L"Apply", IMG_BOTTOMLINE_ICONS_PLUS, false), true);
}

// Create is shown without a command.
BottomLineButtons BottomLineButtons::MakeCancelCreate() {
  return Record(Cancel(), Button(L"Create", IMG_BOTTOMLINE_ICONS_PLUS, true), false);
}

// MakeBackApply with firstOption set.
BottomLineButtons BottomLineButtons::MakeBackApplyVariant2() {
  return Record(Back(true), Button(L"Apply", IMG_BOTTOMLINE_ICONS_PLUS, false), true);
}

BottomLineButtons BottomLineButtons::MakeBackApplyInactive() {
  return Record(Back(false), Button(L"Apply", IMG_BOTTOMLINE_ICONS_PLUS, false), false);
}

BottomLineButtons BottomLineButtons::MakeBackApplyInactiveNoBackground() {
  return Record(Back(false), Button(L"Apply", IMG_BOTTOMLINE_ICONS_PLUS, false), true);
}

BottomLineButtons BottomLineButtons::MakeBackDone() {
  return Record(Back(true), Button(L"Done", IMG_BOTTOMLINE_ICONS_PLUS, true), true);
}

// The caption is used as given, without a translation, so it has to arrive translated.
BottomLineButtons BottomLineButtons::MakeBackWith(const eC_String& caption, const CGUICommandPtr& command) {
  BottomLineButton right;
  right.caption = caption;
  right.imageId = IMG_BOTTOMLINE_ICONS_PLUS;
  right.shown = true;
  right.command = command;
  return Record(Back(true), right, false);
}

BottomLineButtons BottomLineButtons::MakeHideRestore() {
  return Record(Button(L"Hide", IMG_BOTTOMLINE_ICONS_MINUS, true), Button(L"Restore", IMG_BOTTOMLINE_ICONS_PLUS, true),
                false);
}

// Both buttons are shown here, with the zoom icons and no commands.
BottomLineButtons BottomLineButtons::MakeEmpty() {
  return Record(Button(L"", IMG_BOTTOMLINE_ICONS_ZOOMLEFT, true), Button(L"", IMG_BOTTOMLINE_ICONS_ZOOMRIGHT, true),
                true);
}
