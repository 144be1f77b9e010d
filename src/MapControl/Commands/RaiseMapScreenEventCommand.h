#pragma once
// The commands that carry the end of a map load from the database adapter's loader thread to the
// map screen's state machine: made on the loader thread, posted to the kit's queue, run on the
// GUI thread.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Commands/BasicCommand.h"

namespace MapControl {
struct MapLoadOutcome;
}

namespace MapScreenStuff {

struct AbortByUserEvent {};
struct ShapesWereLoadedEvent {};
struct ErrorEvent {
  std::string text;
};

// The map screen's local controller: its state machine's events and its error state.
class IMapScreenLocalController {
 public:
  virtual ~IMapScreenLocalController() = default;
  virtual void ProcessEvent(const AbortByUserEvent& event) = 0;
  virtual void ProcessEvent(const ShapesWereLoadedEvent& event) = 0;
  virtual void ProcessEvent(const ErrorEvent& event) = 0;
  virtual bool IsInErrorState() const = 0;
  virtual std::string GetErrorText() const = 0;
};

namespace InnerCommands {

template <class Event>
class RaiseMapScreenEventCommand : public Commands::BasicCommand {
 public:
  using EventMaker = std::function<Event()>;
  // The controller must outlive the command in the queue (the map screen drains the queue before
  // it goes).
  RaiseMapScreenEventCommand(IMapScreenLocalController& controller, EventMaker makeEvent)
      : controller_(controller), makeEvent_(std::move(makeEvent)) {}

  // An empty maker raises std::bad_function_call; a machine left in its error state raises
  // std::runtime_error with its text.
  void Execute() override {
    controller_.ProcessEvent(makeEvent_());
    if (controller_.IsInErrorState()) throw std::runtime_error(controller_.GetErrorText());
  }

 private:
  IMapScreenLocalController& controller_;
  EventMaker makeEvent_;
};

using RaiseAbortByUserCommand = RaiseMapScreenEventCommand<AbortByUserEvent>;
using RaiseShapesWereLoadedCommand = RaiseMapScreenEventCommand<ShapesWereLoadedEvent>;
using RaiseErrorCommand = RaiseMapScreenEventCommand<ErrorEvent>;

// The command of a load outcome (any thread).
CGUICommandPtr MakeMapScreenEventCommand(IMapScreenLocalController& controller, const MapControl::MapLoadOutcome& outcome);

}  // namespace InnerCommands
}  // namespace MapScreenStuff
