#include "Screens/StatusScreens/ProgramEnding.h"

#include <unistd.h>

#include "Commands/ApplicationCommands.h"
#include "Commands/CommandFunctions.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Controllers/ControllerSeams.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "Process/Process.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace ProgramEnding {

namespace {

std::wstring chooser;

}  // namespace

void SetChooserProgram(const std::wstring& path) { chooser = path; }

std::wstring ChooserProgramPath() {
  const std::wstring path = chooser.empty() ? std::wstring(kDefaultChooser) : chooser;
  if (path.front() == L'/') return path;
  return Util::CombinePath(Util::GetProgramDirectory(), path);
}

bool End(Ending ending) {
  std::string program;
  if (ending == Ending::ChangeApplication) {
    program = Util::WideToUtf8(ChooserProgramPath());
    // The chooser is checked before anything ends: without it the user keeps working.
    if (::access(program.c_str(), X_OK) != 0) {
      Util::Log("Application chooser missing: " + program);
      const eC_String text = Localization::Translate(eC_String(L"The application chooser is missing."),
                                                     eC_String(L"Power Off")).Text;
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::ShowMessageBoxCommand(text)));
      return false;
    }
  }
  Commands::CallCommandDo(CGUICommandPtr(
      new Commands::SwitchToScreen(kShuttingDownScreenId, std::make_shared<ScreenArgs>(), 1)));
  switch (ending) {
    case Ending::TurnOff: Core::RequestTurnOff(); break;
    case Ending::Restart: Core::RequestRestart(); break;
    case Ending::ChangeApplication: Host::Process::Spawn(program, {"-menu"}); break;
    case Ending::Exit: break;
  }
  Commands::ExitCommand().Do();
  return true;
}

}  // namespace ProgramEnding
