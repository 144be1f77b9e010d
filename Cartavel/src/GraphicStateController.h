#pragma once
// Switches the drawing surface between direct drawing (the back end's BeginFrame/EndFrame bracket)
// and kit drawing of texts, calling the back end only when the mode really changes. One machine
// lives for one flush.

#include "Cartavel/IRender.h"

#include <deque>
#include <functional>

namespace Cartavel {

// Direct drawing is about to start, kit drawing is about to start, the flush is over.
struct OpenGlModeEvent {};
struct GuilianiModeEvent {};
struct ExitEvent {};

class GraphicStateControllerImpl {
 public:
  enum State : int { InitialState = 0, OpenGlModeState = 1, GuilianiModeState = 2, ExitState = 3 };

  explicit GraphicStateControllerImpl(IRender& render) : render_(render) {}

  // 1 when handled (or queued because another event is being processed), 0 when not handled.
  // An action that throws leaves the state where it was and the event unhandled; the failure is
  // not reported, the next switch tries again.
  int process_event(const OpenGlModeEvent&) { return Process(kOpenGlMode); }
  int process_event(const GuilianiModeEvent&) { return Process(kGuilianiMode); }
  int process_event(const ExitEvent&) { return Process(kExit); }
  State CurrentState() const { return state_; }

 private:
  enum Event : int { kOpenGlMode = 0, kGuilianiMode = 1, kExit = 2 };
  int Process(Event event);
  int Dispatch(Event event);

  IRender& render_;
  State state_ = InitialState;
  bool processing_ = false;
  std::deque<Event> queue_;
};

}  // namespace Cartavel
