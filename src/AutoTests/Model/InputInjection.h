#pragma once
// Taps as a user makes them: a left-button press and release posted into the program's input
// media, handled later by the GUI loop like a real touch.

class CGUIObject;

namespace AutoTests {

// Any thread; nothing is posted when the kit's input media is not the program's. A screen point
// is two unsigned pixel numbers; the kit's event carries them as it carries a window's.
void InjectMouseClick(unsigned x, unsigned y);
void InjectMouseDown(unsigned x, unsigned y);
void InjectMouseUp(unsigned x, unsigned y);

struct PointerPosition {
  unsigned x = 0;
  unsigned y = 0;
};

// The object's centre, truncated towards zero and never below 0.
PointerPosition ObjectCentre(const CGUIObject& object);
// GUI thread: a click at the object's centre.
void ClickObjectCentre(const CGUIObject& object);

}  // namespace AutoTests
