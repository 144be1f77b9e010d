#pragma once
// The ways the power screens end the program. Each shows the shutting-down screen first, then
// sets the application's request (turn off, restart) or starts the application chooser, then
// ends the kit's main loop; the program's exit step does the rest.

#include <string>

namespace ProgramEnding {

enum class Ending { TurnOff, Restart, Exit, ChangeApplication };

constexpr int kShuttingDownScreenId = 353;
// The chooser program, a device path on the internal volume.
constexpr const wchar_t* kDefaultChooser = L"\\Mounted Volume\\SplashScreens\\Dark\\SplashScreen.exe";

// The chooser's host path: the default's place on the internal volume, unless another path was
// set (a device path, an absolute host path, or a path below the program folder; empty restores
// the default).
std::wstring ChooserProgramPath();
void SetChooserProgram(const std::wstring& path);

// The chooser is started without waiting and without looking at the result: a missing chooser
// ends the program all the same.
void End(Ending ending);

}  // namespace ProgramEnding
