/*
 * Shows the closing screen, carries out what is special to the chosen ending, and runs the exit
 * command in every case. The chooser path is shared state that is read only when the chooser is
 * started.
 */
#include "Screens/StatusScreens/ProgramEnding.h"

#include "Commands/ApplicationCommands.h"
#include "Commands/CommandFunctions.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Process/Process.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace ProgramEnding {

namespace {

std::wstring chooser;

}  // namespace

void SetChooserProgram(const std::wstring& path) { chooser = path; }

std::wstring ChooserProgramPath() {
  // The default replaces an empty path first, so front() below has a character to read. A path
  // such as Menu/Start.exe begins with neither slash and is joined to the program directory.
  const std::wstring path = chooser.empty() ? std::wstring(kDefaultChooser) : chooser;
  if (path.front() == L'/') return path;
  if (path.front() == L'\\') return Util::ToHostPath(path);
  return Util::CombinePath(Util::GetProgramDirectory(), path);
}

void End(Ending ending) {
  Commands::CallCommandDo(CGUICommandPtr(
      new Commands::SwitchToScreen(kShuttingDownScreenId, std::make_shared<ScreenArgs>(), 1)));
  switch (ending) {
    case Ending::TurnOff: Core::RequestTurnOff(); break;
    case Ending::Restart: Core::RequestRestart(); break;
    case Ending::ChangeApplication: Host::Process::Spawn(Util::WideToUtf8(ChooserProgramPath()), {"-menu"}); break;
    case Ending::Exit: break;
  }
  Commands::ExitCommand().Do();
}

}  // namespace ProgramEnding
