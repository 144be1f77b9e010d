/*
 * Drives the switch between direct and kit drawing from a table indexed by state and event.
 * Process looks up the cell through Dispatch, which runs the cell's back-end call, if it has one,
 * and then moves to the target state. BeginFrame is called on entering direct drawing and EndFrame
 * on leaving it, so a repeated event for the current mode costs no call.
 */
#include "GraphicStateController.h"

#include <exception>

namespace Cartavel {

namespace {

struct Cell {
  enum Kind { None, Internal, Transition } kind;
  GraphicStateControllerImpl::State target;
  bool (IRender::*action)();
};

// Rows by state, columns by event. ExitState handles nothing.
const Cell kTable[4][3] = {
    {{Cell::Transition, GraphicStateControllerImpl::OpenGlModeState, &IRender::BeginFrame},
     {Cell::Transition, GraphicStateControllerImpl::GuilianiModeState, nullptr},
     {Cell::Transition, GraphicStateControllerImpl::ExitState, nullptr}},
    {{Cell::Internal, GraphicStateControllerImpl::OpenGlModeState, nullptr},
     {Cell::Transition, GraphicStateControllerImpl::GuilianiModeState, &IRender::EndFrame},
     {Cell::Transition, GraphicStateControllerImpl::ExitState, &IRender::EndFrame}},
    {{Cell::Transition, GraphicStateControllerImpl::OpenGlModeState, &IRender::BeginFrame},
     {Cell::Internal, GraphicStateControllerImpl::GuilianiModeState, nullptr},
     {Cell::Transition, GraphicStateControllerImpl::ExitState, nullptr}},
    {{Cell::None, GraphicStateControllerImpl::ExitState, nullptr},
     {Cell::None, GraphicStateControllerImpl::ExitState, nullptr},
     {Cell::None, GraphicStateControllerImpl::ExitState, nullptr}},
};

}  // namespace

int GraphicStateControllerImpl::Process(Event event) {
  // An event raised from inside a back-end call waits until the running transition has settled
  // state_.
  if (processing_) {
    queue_.push_back(event);
    return 1;
  }
  const int result = Dispatch(event);
  if (!queue_.empty()) {
    const Event next = queue_.front();
    queue_.pop_front();
    // Each call takes one queued event and recurses for the rest; the result returned is that of
    // the first event alone.
    Process(next);
  }
  return result;
}

int GraphicStateControllerImpl::Dispatch(Event event) {
  processing_ = true;
  const Cell& cell = kTable[state_][event];
  int handled = 0;
  switch (cell.kind) {
    case Cell::None: break;
    case Cell::Internal: handled = 1; break;
    case Cell::Transition:
      try {
        if (cell.action != nullptr) (render_.*cell.action)();
        // Set after the action, so a throwing BeginFrame leaves the old state in place.
        state_ = cell.target;
        handled = 1;
      } catch (const std::exception&) {
      }
      break;
  }
  processing_ = false;
  return handled;
}

}  // namespace Cartavel
