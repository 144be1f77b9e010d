/*
 * Answers requests about the controls of the current screen on the GUI thread, while the request
 * thread waits in RunRemoteRequestUiCommand. Execute reads and checks the parameters, then calls
 * the subclass's ExecuteRequest, which finds the control named by the first parameter and replies.
 * Both threads can reach the request pointer, so requestLock_ is held for the whole run: Detach
 * either comes first and the run does nothing, or waits until the run has ended.
 */
#include "AutoTests/Commands/RemoteRequestUiCommands.h"

#include <boost/algorithm/string/join.hpp>

#include "AutoTests/Commands/ScreenCommands.h"
#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Model/FormatPropertyValues.h"
#include "AutoTests/Model/IAutoTestIdentifiable.h"
#include "AutoTests/Model/Reply.h"

namespace AutoTests {
namespace Commands {

void RemoteRequestUiBaseCommand::Execute() {
  std::lock_guard<std::mutex> guard(requestLock_);
  if (!Request) return;
  // Read before the check, since CheckParameters looks at this copy. The check is also what makes
  // the fixed indexes in the ExecuteRequest methods valid.
  parameters_ = ParametersOf(Request);
  if (CheckParameters())
    ExecuteRequest();
  else
    SetError("Invalid parameters");
}

void RemoteRequestUiBaseCommand::Detach() {
  std::lock_guard<std::mutex> guard(requestLock_);
  Request = nullptr;
}

IAutoTestIdentifiable* RemoteRequestUiBaseCommand::FindControl(const std::string& id) {
  IAutoTestIdentifiable* object = FindOnCurrentScreen(id);
  if (!object) SetError("Can't find control");
  return object;
}

void RemoteRequestUiBaseCommand::SetError(const std::string& text) { ReplyError(Request, text); }
void RemoteRequestUiBaseCommand::SetAnswer(const std::string& text) { ReplyOk(Request, text); }

void GetControlPropertiesListCommand::ExecuteRequest() {
  IAutoTestIdentifiable* control = FindControl(Parameters()[0]);
  // FindControl has already sent the error, so a second reply here would be wrong.
  if (!control) return;
  std::vector<std::string> names;
  for (const auto& entry : control->GetAllPropertyValues()) names.push_back(entry.first.Name);
  SetAnswer(boost::algorithm::join(names, "\r\n"));
}

void GetControlAllPropertyValues::ExecuteRequest() {
  IAutoTestIdentifiable* control = FindControl(Parameters()[0]);
  if (control) SetAnswer(FormatPropertyValues(control->GetAllPropertyValues(), ""));
}

void GetControlPropertyValueCommand::ExecuteRequest() {
  IAutoTestIdentifiable* control = FindControl(Parameters()[0]);
  if (!control) return;
  const PropertyMap properties = control->GetAllPropertyValues();
  const auto found = properties.find(PropertyKey(Parameters()[1]));
  if (found == properties.end())
    SetError("Can't find property");
  else
    SetAnswer(found->second);
}

void GetControlMethodNamesCommand::ExecuteRequest() {
  IAutoTestIdentifiable* control = FindControl(Parameters()[0]);
  if (!control) return;
  std::vector<std::string> lines;
  for (const auto& method : control->GetAllMethods()) lines.push_back(method->GetName() + method->GetUsage());
  SetAnswer(boost::algorithm::join(lines, "\r\n"));
}

void ExecuteControlMethodCommand::ExecuteRequest() {
  IAutoTestIdentifiable* control = FindControl(Parameters()[0]);
  if (!control) return;
  for (const auto& method : control->GetAllMethods()) {
    // Names must match in letter case too, and the first method of that name is the one run.
    if (method->GetName() != Parameters()[1]) continue;
    InvokeAutoTestMethod(*method, control, Request);
    return;
  }
  SetError("Unknown method");
}

}  // namespace Commands

void RunRemoteRequestUiCommand(Telvarin::IRemoteCommandRequest* request, Commands::RemoteRequestUiBaseCommand* made) {
  // Shared ownership keeps the command alive for Detach, whether or not the queue still holds it.
  SmartPtr::SharedPtr<Commands::RemoteRequestUiBaseCommand> command(made);
  if (RunCommandAndWait(CGUICommandPtr(command))) return;
  // Detach comes before the reply, so a command that runs late finds no request and can't answer
  // it again.
  command->Detach();
  ReplyError(request, UiBusyState::kWaitFailedText);
}

}  // namespace AutoTests
