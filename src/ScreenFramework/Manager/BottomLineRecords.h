#pragma once
// The bottom-line records screens install: which caption, image, shown state and command each bar
// button has, and whether the bar paints its own background (first option on: no background).
// Captions are translated in the context "Bottom Line" unless a builder says otherwise; the
// left image is the minus icon and the right one the plus icon unless given.

#include "Controls/BottomLine/BottomLineButtons.h"

namespace BottomLineRecords {

// "Back" (back one screen) and a hidden "Apply": every screen's default.
BottomLineButtons MakeBackApply();
// "Back" and "Apply" (apply the edited settings, then back).
BottomLineButtons MakeBackApplyVariant1();
// "Cancel" (end the edit unapplied, then back) and "Apply" (apply, then back).
BottomLineButtons MakeCancelApply();
// "Cancel" and a hidden "Apply" (with and without the bar's background).
BottomLineButtons MakeCancelApplyInactive();
BottomLineButtons MakeCancelApplyInactiveNoBackground();
// "Cancel" and "Create" (no command until the screen gives one).
BottomLineButtons MakeCancelCreate();
// As MakeBackApply without the bar's background.
BottomLineButtons MakeBackApplyVariant2();
BottomLineButtons MakeBackApplyInactive();
BottomLineButtons MakeBackApplyInactiveNoBackground();
// "Back" and "Done" (no command until the screen gives one), no background.
BottomLineButtons MakeBackDone();
// "Back" and the caption as given (not translated) with the command.
BottomLineButtons MakeBackWith(const eC_String& caption, const CGUICommandPtr& command);
BottomLineButtons MakeHideRestore();
// Empty captions with the two zoom icons, no background.
BottomLineButtons MakeEmpty();

}  // namespace BottomLineRecords
