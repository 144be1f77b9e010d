#include "Screens/ActionScreen/PendingSurveyEvent.h"

#include <string>
#include <utility>

#include <boost/make_shared.hpp>

#include "Commands/CommandWithHandler.h"
#include "Commands/ScreenServices.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenModel/Action/StartDelayCheck.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/ICommandHandler.h"

namespace ActionScreen {

namespace {

class ReferenceSend : public Util::AbstractCommand {
 public:
  explicit ReferenceSend(std::function<void()> send) : send_(std::move(send)) {}
  std::string GetName() const override { return "ReferencePositionToReceiver"; }
  void Execute() override { send_(); }

 private:
  std::function<void()> send_;
};

void ShowOnGuiThread(const std::wstring& message) {
  const std::wstring text = Tr(message.c_str(), L"No name group");
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([text] {
    if (Commands::IScreenServices* services = Commands::GetScreenServices())
      services->ShowMessageBox(eC_String(text), 0.0f, 1);
  })));
}

void RunOffGuiThread(std::function<void()> send) {
  Util::ICommandHandler* longTasks = Core::GetLongTasksHandler();
  if (longTasks == nullptr || !longTasks->Post(boost::make_shared<ReferenceSend>(send))) send();
}

}  // namespace

void InstallReferenceStepPorts() {
  ReferenceStepPorts ports;
  ports.runOffGuiThread = &RunOffGuiThread;
  ports.report = &ShowOnGuiThread;
  SetReferenceStepPorts(std::move(ports));
}

void ProcessPendingSurveyEvent() { CheckStartDelay(GetActionModel()); }

}  // namespace ActionScreen
