#pragma once
// The gallery's states of the secondary action screen 354: one per survey type's layout and, for
// the stake-out, one per view. Each state makes its own survey with what the layout shows (a
// walked trajectory, a stake-out target, a stake line), so it draws the same whichever screens
// the gallery showed before it: the program keeps one action per survey type, and another
// screen's state would otherwise leave its points, targets and lines in it.

namespace ActionScreen {

bool SecondaryShootStatesRegistered();

}  // namespace ActionScreen
