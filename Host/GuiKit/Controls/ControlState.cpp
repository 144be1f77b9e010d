/*
 * Returns at the first match, so a control that is both pressed and greyed out gives VS_PRESSED,
 * not VS_GRAYED_OUT.
 */
#include "GuiKit/Controls/ControlState.h"

#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Object/CGUIObject.h"

CGUIVisualState_t GetVisualState(const CGUIObject& control) {
  if (CGUIFocus::GetPressedObject() == &control) return VS_PRESSED;
  if (CGUIFocus::GetHighlightedObject() == &control) return VS_HIGHLIGHTED;
  if (control.IsGrayedOut()) return VS_GRAYED_OUT;
  if (control.HasFocus()) return VS_FOCUSSED;
  return VS_NORMAL;
}
