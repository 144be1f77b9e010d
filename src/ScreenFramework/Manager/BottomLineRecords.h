/*
 * Passes calls in this namespace straight on to the builders of the same name in
 * BottomLineButtons, adding nothing of its own, so a change to a record belongs in those builders.
 */
#pragma once
// Forwarders while the last screens move to the builders of BottomLineButtons.

#include "Controls/BottomLine/BottomLineButtons.h"

namespace BottomLineRecords {

// Inline, so that several source files can include this header without defining the functions
// twice. The record comes back by value, and changing it leaves later calls unaffected.
inline BottomLineButtons MakeBackApply() { return BottomLineButtons::MakeBackApply(); }
inline BottomLineButtons MakeBackApplyVariant1() { return BottomLineButtons::MakeBackApplyVariant1(); }
inline BottomLineButtons MakeCancelApply() { return BottomLineButtons::MakeCancelApply(); }
inline BottomLineButtons MakeCancelApplyInactive() { return BottomLineButtons::MakeCancelApplyInactive(); }
inline BottomLineButtons MakeCancelApplyInactiveNoBackground() { return BottomLineButtons::MakeCancelApplyInactiveNoBackground(); }
inline BottomLineButtons MakeCancelCreate() { return BottomLineButtons::MakeCancelCreate(); }
inline BottomLineButtons MakeBackApplyVariant2() { return BottomLineButtons::MakeBackApplyVariant2(); }
inline BottomLineButtons MakeBackApplyInactive() { return BottomLineButtons::MakeBackApplyInactive(); }
inline BottomLineButtons MakeBackApplyInactiveNoBackground() { return BottomLineButtons::MakeBackApplyInactiveNoBackground(); }
inline BottomLineButtons MakeBackDone() { return BottomLineButtons::MakeBackDone(); }
inline BottomLineButtons MakeHideRestore() { return BottomLineButtons::MakeHideRestore(); }
inline BottomLineButtons MakeEmpty() { return BottomLineButtons::MakeEmpty(); }
// The one forwarder with arguments; the caption goes through untranslated here as well.
inline BottomLineButtons MakeBackWith(const eC_String& caption, const CGUICommandPtr& command) {
  return BottomLineButtons::MakeBackWith(caption, command);
}

}  // namespace BottomLineRecords
