#pragma once
// Completes a delayed survey start. The start commands only arm the survey manager's start
// delay; the periodic update on the GUI thread calls CheckStartDelay, which starts the survey
// once the delay has run out. A stop or cancel while the delay runs disarms it, so nothing
// starts then.

namespace SCREEN_MODEL {
class CActionScreenModel;
}

namespace ActionScreen {

// GUI thread. Without a survey manager, or with the delay idle or still running, nothing
// happens. An expired delayed start is disarmed first, then StartDelayedSurvey runs; an
// expired delay of the other kind is only disarmed. True when a delayed start ran.
// model: the action screen's model whose map reset is requested on a start (may be null).
bool CheckStartDelay(SCREEN_MODEL::CActionScreenModel* model);

// Starts the survey and asks the action screen to reset its map.
void StartDelayedSurvey(SCREEN_MODEL::CActionScreenModel* model);

}  // namespace ActionScreen
