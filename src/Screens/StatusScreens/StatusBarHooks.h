#pragma once
// What other modules hang onto the status bar's once-a-second tick without the bar knowing them:
// the action screen's pending survey-event check, and the program window's keeper, which brings
// the main window back to the front when another window has the keyboard focus. Unset, the tick
// skips them (headless there is no window to bring back).

#include <functional>

namespace StatusBarHooks {

void SetPendingSurveyEventCheck(std::function<void()> check);
void RunPendingSurveyEventCheck();

void SetForegroundKeeper(std::function<void()> keeper);
void KeepMainWindowInFront();

}  // namespace StatusBarHooks
