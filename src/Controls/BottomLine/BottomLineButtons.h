#pragma once
// What a screen says its bottom bar shows and does: a button at each end (caption, image, shown
// flag, the command of a click and the command of a press) and two options (no background of
// the bar's own; caption shown). Plain values: copies share the commands.

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"

struct BottomLineButton {
  // The image id the themes use for "no image".
  static constexpr int kNoImage = -73;

  eC_String caption;
  int imageId = 0;
  // False hides and disables the bar button.
  bool shown = true;
  CGUICommandPtr command;
  CGUICommandPtr pressCommand;

  // The image to show; kNoImage reads as 0.
  int GetImageId() const { return imageId == kNoImage ? 0 : imageId; }
  // Each also shows the button when the command is not empty.
  void SetCommand(const CGUICommandPtr& newCommand);
  void SetSecondCommand(const CGUICommandPtr& newCommand);
  // Runs the command after the one the button has (as its follow-up), or sets it when none.
  void AddCommand(const CGUICommandPtr& newCommand);
  // The command becomes a switch to the screen with empty arguments (and the button shown), as
  // the installed command sink makes it (no command without one).
  void SetSwitchToScreen(int screenId, int mode);
};

struct BottomLineButtons {
  BottomLineButton left;
  BottomLineButton right;
  bool firstOption = false;
  bool secondOption = true;

  void SetFirstOption(bool on) { firstOption = on; }
  void SetSecondOption(bool on) { secondOption = on; }

  // The records screens install. Captions are translated in the context "Bottom Line" unless a
  // builder says otherwise; the left image is the minus icon and the right one the plus icon
  // unless given. The builders carry the screen framework's commands, so they are defined (and
  // linked) with the framework, not with this library.
  // "Back" (back one screen) and a hidden "Apply": every screen's default.
  static BottomLineButtons MakeBackApply();
  // "Back" and "Apply" (apply the edited settings, then back).
  static BottomLineButtons MakeBackApplyVariant1();
  // "Cancel" (end the edit unapplied, then back) and "Apply" (apply, then back).
  static BottomLineButtons MakeCancelApply();
  // "Cancel" and a hidden "Apply" (with and without the bar's background).
  static BottomLineButtons MakeCancelApplyInactive();
  static BottomLineButtons MakeCancelApplyInactiveNoBackground();
  // "Cancel" and "Create" (no command until the screen gives one).
  static BottomLineButtons MakeCancelCreate();
  // As MakeBackApply without the bar's background.
  static BottomLineButtons MakeBackApplyVariant2();
  static BottomLineButtons MakeBackApplyInactive();
  static BottomLineButtons MakeBackApplyInactiveNoBackground();
  // "Back" and "Done" (no command until the screen gives one), no background.
  static BottomLineButtons MakeBackDone();
  // "Back" and the caption as given (not translated) with the command.
  static BottomLineButtons MakeBackWith(const eC_String& caption, const CGUICommandPtr& command);
  static BottomLineButtons MakeHideRestore();
  // Empty captions with the two zoom icons, no background.
  static BottomLineButtons MakeEmpty();
};
