#pragma once
// The action screen module's registrations: screen 2 with its gallery states and the reference
// step's ports.

namespace ActionScreen {

// True once the static registrations ran (tests ask so that the linker keeps them).
bool ActionScreenRegistered();
// The map panel's gallery states (one per overlay).
bool MapPanelShootStatesRegistered();

}  // namespace ActionScreen
