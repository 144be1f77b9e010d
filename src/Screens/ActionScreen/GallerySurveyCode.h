#pragma once
// The gallery's pictures of screen 2 show the survey with no feature code chosen, as the device
// holds it before a survey's parameters were ever opened: those screens (the survey types' own,
// Code, the CoGo result set-up) fill an empty code slot with the library's default code when they
// are shown, and the title named "[DEFAU]" after them in the falling order.

namespace ActionScreen {

// The current survey's code name kept (once per key until given back) and emptied.
void ShowSurveyWithoutCode();
// Every kept code name written back.
void GiveBackSurveyCodes();

}  // namespace ActionScreen
