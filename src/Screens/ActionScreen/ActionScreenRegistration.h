#pragma once
// The action screen module's registrations: screen 2 with its gallery states, the reference
// step's ports, and the navigation sounds the stake-out guidance plays.

#include <array>
#include <string>

namespace ActionScreen {

// True once the static registrations ran (tests ask so that the linker keeps them).
bool ActionScreenRegistered();

// "Sounds/Navigation_Back.wav", "_Forward", "_Here", "_Left", "_Right" in the program folder.
const std::array<std::wstring, 5>& NavigationSoundPaths();

}  // namespace ActionScreen
