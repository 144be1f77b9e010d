#pragma once
// What other screen modules hang onto the status bar's once-a-second tick without the bar knowing
// them: the action screen's pending survey-event check. Unset, the tick skips it.

#include <functional>

namespace StatusBarHooks {

void SetPendingSurveyEventCheck(std::function<void()> check);
void RunPendingSurveyEventCheck();

}  // namespace StatusBarHooks
