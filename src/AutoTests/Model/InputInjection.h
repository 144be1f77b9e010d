#pragma once
// Taps as a user makes them: a left-button press and release posted into the program's input
// media, handled later by the GUI loop like a real touch.

class CGUIObject;

namespace AutoTests {

// Any thread; nothing is posted when the kit's input media is not the program's.
void InjectMouseClick(int x, int y);
// GUI thread: the object's centre, truncated towards zero and never below 0.
void ClickObjectCentre(const CGUIObject& object);

}  // namespace AutoTests
