#pragma once
// The press and the release of the pointer as two remote commands, so that a test holds a control
// down for as long as it waits between them (a long press) while the GUI thread runs on. The
// release goes where the press went, even when the screen changed meanwhile, so the kit never
// keeps a pressed control. One pointer: a second press before the release is refused.

#include <string>

#include "Commands/BasicCommand.h"

namespace Telvarin {
class IRemoteCommandRequest;
}

namespace AutoTests {

// Left button down at the centre of the control of the current screen with that identifier.
class PointerDownCommand : public ::Commands::BasicCommand {
 public:
  enum Outcome { kPressed, kNoControl, kAlreadyDown };

  explicit PointerDownCommand(std::string id) : id_(std::move(id)) {}
  void Execute() override;
  Outcome GetOutcome() const { return outcome_; }

 private:
  std::string id_;
  Outcome outcome_ = kNoControl;
};

// Left button up where it went down.
class PointerUpCommand : public ::Commands::BasicCommand {
 public:
  void Execute() override;
  bool WasReleased() const { return released_; }

 private:
  bool released_ = false;
};

// GUI thread: whether the pointer is held down now.
bool IsPointerDown();

void OnPointerDown(Telvarin::IRemoteCommandRequest* request);
void OnPointerUp(Telvarin::IRemoteCommandRequest* request);

}  // namespace AutoTests
