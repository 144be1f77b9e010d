#pragma once
// The system's error box for a style file that cannot be read: a top-level window of its own (no
// owner: the program's window does not exist yet), the error icon, the text and a single OK
// button, on the X display of a run that has one.

#include <string>

namespace Styles {

// Shows the box and returns true once the user has closed it (OK clicked, Return, Space or
// Escape, or the window's close button). Returns false at once, having shown nothing, when the
// run is headless (YQ_HEADLESS=1 or no DISPLAY) or the display does not open.
bool ShowCriticalErrorBox(const std::string& caption, const std::string& text);

}  // namespace Styles
