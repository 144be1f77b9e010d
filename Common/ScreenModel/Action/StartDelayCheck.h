#pragma once
// Completes a delayed survey start. The start commands only arm the survey manager's start
// delay; the periodic update on the GUI thread calls CheckStartDelay, which starts the survey
// once the delay has run out. A stop or cancel while the delay runs disarms it, so nothing
// starts then.
//
// A fixed base whose base position is averaged (or taken from the receiver) has a second step:
// the start arms the delay again with the base model's averaging time, and when that runs out
// the averaged position becomes the base model's position and is sent to the receiver as its
// reference. The send runs in that same step on the GUI thread and waits for the receiver's
// answer; a refusal is told once through `report`.

#include <functional>
#include <string>

namespace ActionScreen {

struct ReferenceStepPorts {
  // Tells the user why the step failed (an untranslated text), and nothing else does; empty
  // logs it instead.
  std::function<void(const std::wstring& message)> report;
};
// The program's action screen installs its message box.
void SetReferenceStepPorts(ReferenceStepPorts ports);

// The text the reference step reports when the receiver refuses the position.
extern const wchar_t kReferenceSendFailed[];

// GUI thread. With the delay idle or still running nothing happens. An expired delayed start is
// disarmed first, then StartDelayedSurvey runs; an expired reference step is disarmed, then
// SetFixedBaseReference runs; an expired delay of another kind is only disarmed. The models are
// those of the action screen's model storage (GetActionModelStorage).
void CheckStartDelay();

// Starts the survey and asks the action screen to reset its map. For a fixed base with a base
// position averaged or from the receiver (sources 3, 4) the source becomes "averaged" and the
// reference step is armed with the model's averaging time.
void StartDelayedSurvey();

// The fixed base's second step (see above).
void SetFixedBaseReference();

}  // namespace ActionScreen
