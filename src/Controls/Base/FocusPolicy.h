#pragma once
// How screens, tables, panels, the icon slider and the page navigator answer the kit's focus
// request: through the main window's navigation policy, which the window installs here (the
// window sits above these controls). Without a window the kit's own rule holds: the first child,
// in order, that takes the focus. GUI thread only.

#include <functional>

#include "GuiKit/Object/CGUICompositeObject.h"

using FocusInsideHandler = std::function<bool(CGUICompositeObject& container)>;

// Null restores the kit's rule.
void SetFocusInsideHandler(FocusInsideHandler handler);
// The handler's answer for the container (it must not call the container's FocusFirst).
bool FocusInsideByPolicy(CGUICompositeObject& container);
// The kit's rule: the first child, in order, whose FocusFirst takes the focus.
bool FocusFirstChild(CGUICompositeObject& container);
