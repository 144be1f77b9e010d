#include "Screens/UpdateScreens/ShowConfirmationCmd.h"

#include <memory>

#include "Commands/DelegatedCommand.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"

void AnswerManualUpdate(CoreEventHub& hub, bool answer) {
  WQKP4::UpdateManager::Events::ContinueManualUpdateEvent event;
  event.answer = answer;
  hub.Publish(event);
}

void AnswerManualUpdate(bool answer) {
  if (CoreEventHub* hub = GetCoreEventHub()) AnswerManualUpdate(*hub, answer);
}

ShowConfirmationCmd::ShowConfirmationCmd(const eC_String& question, Answer answer)
    : question_(question), answer_(answer ? std::move(answer) : Answer([](bool given) { AnswerManualUpdate(given); })) {}

void ShowConfirmationCmd::Do() {
  // The box also posts its close command after a button closed it: the first of the three to
  // run answers, the others find the answer given.
  auto pending = std::make_shared<bool>(true);
  const Answer answer = answer_;
  auto make = [pending, answer](bool given) {
    return CGUICommandPtr(new Commands::ObsoleteDelegatedCommand([pending, answer, given] {
      if (!*pending) return;
      *pending = false;
      answer(given);
    }));
  };
  ShowMessageBoxWithCommands(question_, make(false), make(true), make(false));
}
