#pragma once
// Switches the drawing surface between direct drawing (the back end's BeginFrame/EndFrame bracket)
// and kit drawing of texts, calling the back end only when the mode really changes. One machine
// lives for one flush.

#include "Cartavel/IRender.h"

#include <deque>
#include <functional>

namespace Cartavel {

class GraphicStateController {
 public:
  enum State : int { InitialState = 0, OpenGlModeState = 1, GuilianiModeState = 2, ExitState = 3 };
  enum Event : int { OpenGlModeEvent = 0, GuilianiModeEvent = 1, ExitEvent = 2 };

  explicit GraphicStateController(IRender& render) : render_(render) {}

  // 1 when handled (or queued because another event is being processed), 0 when not handled.
  // An action that throws leaves the state where it was and the event unhandled; the failure is
  // not reported, the next switch tries again.
  int ProcessEvent(Event event);
  State CurrentState() const { return state_; }

 private:
  int Dispatch(Event event);

  IRender& render_;
  State state_ = InitialState;
  bool processing_ = false;
  std::deque<Event> queue_;
};

}  // namespace Cartavel
