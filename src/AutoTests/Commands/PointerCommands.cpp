#include "AutoTests/Commands/PointerCommands.h"

#include <optional>

#include "AutoTests/Commands/RequestRunner.h"
#include "AutoTests/Commands/ScreenCommands.h"
#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "AutoTests/Model/InputInjection.h"
#include "AutoTests/Model/ObjectAutoTestMethodBase.h"
#include "AutoTests/Model/Reply.h"

namespace AutoTests {
namespace {

// Where the held pointer went down; touched on the GUI thread only.
std::optional<PointerPosition>& HeldAt() {
  static std::optional<PointerPosition> position;
  return position;
}

}  // namespace

void PointerDownCommand::Execute() {
  if (HeldAt()) {
    outcome_ = kAlreadyDown;
    return;
  }
  IAutoTestIdentifiable* object = FindOnCurrentScreen(id_);
  if (!object) {
    outcome_ = kNoControl;
    return;
  }
  const PointerPosition centre = ObjectCentre(ToGuiObject(*object));
  InjectMouseDown(centre.x, centre.y);
  HeldAt() = centre;
  outcome_ = kPressed;
}

void PointerUpCommand::Execute() {
  released_ = HeldAt().has_value();
  if (!released_) return;
  InjectMouseUp(HeldAt()->x, HeldAt()->y);
  HeldAt().reset();
}

bool IsPointerDown() { return HeldAt().has_value(); }

void OnPointerDown(Telvarin::IRemoteCommandRequest* request) {
  const auto parameters = ParametersOf(request);
  if (parameters.size() != 1) return ReplyText(request, "Invalid parameters");
  SmartPtr::SharedPtr<PointerDownCommand> command(new PointerDownCommand(parameters[0]));
  if (!RunOrReplyWaitFailed(request, CGUICommandPtr(command))) return;
  switch (command->GetOutcome()) {
    case PointerDownCommand::kPressed:
      return ReplyOk(request, "Ok");
    case PointerDownCommand::kNoControl:
      return ReplyError(request, "Can't find control");
    case PointerDownCommand::kAlreadyDown:
      return ReplyError(request, "Pointer is already down");
  }
}

void OnPointerUp(Telvarin::IRemoteCommandRequest* request) {
  if (!ParametersOf(request).empty()) return ReplyText(request, "Invalid parameters");
  SmartPtr::SharedPtr<PointerUpCommand> command(new PointerUpCommand);
  if (!RunOrReplyWaitFailed(request, CGUICommandPtr(command))) return;
  if (command->WasReleased())
    ReplyOk(request, "Ok");
  else
    ReplyError(request, "Pointer is not down");
}

}  // namespace AutoTests
