/*
 * Finds controls on the screen now shown, and taps, reads or lists them. The Execute methods do
 * their work on the GUI thread and leave the result in a member, which the caller reads once its
 * wait is over. The request handlers check their parameters before they queue a command, and reply
 * after the wait.
 */
#include "AutoTests/Commands/ScreenCommands.h"

#include <boost/algorithm/string/join.hpp>

#include "AutoTests/Commands/RequestRunner.h"
#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "AutoTests/Model/InputInjection.h"
#include "AutoTests/Model/Reply.h"
#include "Commands/SwitchToScreen.h"
#include "GUILIANI_Ex/KitStrings/KitStrings.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace AutoTests {

CKP4BaseScreen* GetCurrentAutoTestScreen() {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  // The cast gives null both when no screen is shown and when the current one is not a
  // CKP4BaseScreen, so callers need a single test.
  return manager ? dynamic_cast<CKP4BaseScreen*>(manager->GetCurrentScreenObject()) : nullptr;
}

IAutoTestIdentifiable* FindOnCurrentScreen(const std::string& id) {
  CKP4BaseScreen* screen = GetCurrentAutoTestScreen();
  return screen ? screen->FindAutoTestObject(id) : nullptr;
}

void InstallAutoTestHooks() {
  RpcCommandHandlers::ClickAutoTestMethod::SetClicker([](const std::string& id) {
    SmartPtr::SharedPtr<ClickOnControlCommand> click(new ClickOnControlCommand(id));
    // Run directly, not through RunCommandAndWait: ExecuteControlMethodCommand invokes control
    // methods on the GUI thread, and waiting there for the queue to empty would block the thread
    // that empties it.
    click->Do();
    return click->WasClicked();
  });
}

void ClickOnControlCommand::Execute() {
  clicked_ = false;
  IAutoTestIdentifiable* object = FindOnCurrentScreen(id_);
  if (!object) return;
  ClickObjectCentre(ToGuiObject(*object));
  // Tells that the control was found and the tap was made, not how the control reacted.
  clicked_ = true;
}

void ReadControlValueCommand::Execute() {
  IAutoTestIdentifiable* object = FindOnCurrentScreen(id_);
  if (!object) {
    value_.clear();
    return;
  }
  const PropertyMap properties = object->GetAllPropertyValues();
  const auto found = properties.find(key_);
  value_ = found == properties.end() ? "Invalid parameter name" : found->second;
}

void GetCurrentScreenIdCommand::Execute() {
  CKP4BaseScreen* screen = GetCurrentAutoTestScreen();
  // 0 stands for no screen, as it does for an unknown title in OnSwitchToScreen.
  value_ = static_cast<ScreenId_t>(screen ? screen->GetScreenId() : 0);
}

void GetControlAutoTestIdsCommand::Execute() {
  std::vector<std::string> ids;
  if (CKP4BaseScreen* screen = GetCurrentAutoTestScreen()) {
    AutoTestObjectMap objects;
    screen->CollectAutoTestObjects(objects);
    for (const auto& entry : objects) ids.push_back(entry.first);
  }
  value_ = std::move(ids);
}

// Not for the GUI thread, which would then wait for a command that it has to run itself.
int ReadCurrentScreenId() { return RunAndRead(new GetCurrentScreenIdCommand); }

std::string ReadControlValue(const std::string& id, const PropertyKey& key) {
  return RunAndRead(new ReadControlValueCommand(id, key));
}

void OnSwitchToScreen(Telvarin::IRemoteCommandRequest* request) {
  const auto parameters = ParametersOf(request);
  if (parameters.size() != 1) return ReplyText(request, "Invalid parameters");
  const int screenId = GetScreensFactory()->GetScreenIdByTitle(Utf8ToGuilianiString(parameters[0]));
  // An unknown title is answered before anything is queued, so the shown screen stays as it is.
  if (screenId == 0) return ReplyError(request, "Can't find screen");
  // The wait also covers the slide to the new screen, so after "Ok" the next request finds that
  // screen's controls.
  if (RunOrReplyWaitFailed(request, CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), 1))))
    ReplyOk(request, "Ok");
}

void OnGetControlsIds(Telvarin::IRemoteCommandRequest* request) {
  if (!ParametersOf(request).empty()) return ReplyText(request, "Invalid parameters");
  // This second owner keeps the command, and with it the list, alive until the reply is built.
  SmartPtr::SharedPtr<GetControlAutoTestIdsCommand> command(new GetControlAutoTestIdsCommand);
  if (RunOrReplyWaitFailed(request, CGUICommandPtr(command)))
    ReplyOk(request, boost::algorithm::join(command->GetValue(), "\r\n"));
}

bool RunOrReplyWaitFailed(Telvarin::IRemoteCommandRequest* request, const CGUICommandPtr& command) {
  if (RunCommandAndWait(command)) return true;
  // Commands run through here are given no request by their handlers, so there is nothing to
  // detach before the error is sent. Callers must not reply again after false.
  ReplyError(request, UiBusyState::kWaitFailedText);
  return false;
}

}  // namespace AutoTests
