#pragma once
// The visual state a control draws itself in, from the kit's pressed, highlighted and focused
// objects and the control's own greyed-out flag.

class CGUIObject;

enum CGUIVisualState_t {
  VS_NORMAL = 0,
  VS_PRESSED = 1,
  VS_HIGHLIGHTED = 2,
  VS_GRAYED_OUT = 3,
  VS_FOCUSSED = 4,
};

// Priority, first match wins: pressed, highlighted (pointer over it), greyed out, focused,
// normal. The value is also the index into a control's five state images.
CGUIVisualState_t GetVisualState(const CGUIObject& control);
